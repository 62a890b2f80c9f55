#include "frame/TextLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class TextLimitValidator : public QValidator {
public:
    TextLimitValidator(QLineEdit* edit, int maxChars)
        : QValidator(edit), m_maxChars(maxChars), m_acceptedLength(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_acceptedLength = text.size(); });
    }

    State validate(QString& input, int& pos) const override
    {
        (void)pos;
        if (input.size() <= m_maxChars)
            return Acceptable;
        return input.size() < m_acceptedLength ? Intermediate : Invalid;
    }

private:
    int m_maxChars;
    qsizetype m_acceptedLength;
};

}  // namespace

void LimitTextLength(QLineEdit* edit, int maxChars)
{
    edit->setValidator(new TextLimitValidator(edit, maxChars));
}
