/*
 * Installs a validator, owned by the field, that accepts text up to the limit, lets a longer text
 * shrink and refuses growth past the limit with a tooltip.
 */
#include "frame/TextLimit.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace {

class TextLimitValidator : public QValidator {
public:
    TextLimitValidator(QLineEdit* edit, int maxChars, const QString& why)
        : QValidator(edit), m_edit(edit), m_maxChars(maxChars), m_why(why), m_acceptedLength(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_acceptedLength = text.size(); });
    }

    State validate(QString& input, int& pos) const override
    {
        (void)pos;
        if (input.size() <= m_maxChars)
            return Acceptable;
        // With a limit of 10 and a set text of 15, deleting down to 14 is allowed and lowers the
        // mark to 14, so typing back up to 15 is refused.
        if (input.size() < m_acceptedLength)
            return Intermediate;
        QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), m_why, m_edit);
        return Invalid;
    }

private:
    QLineEdit* m_edit;
    int m_maxChars;
    QString m_why;
    qsizetype m_acceptedLength;
};

}  // namespace

void LimitTextLength(QLineEdit* edit, int maxChars, const QString& why)
{
    edit->setValidator(new TextLimitValidator(edit, maxChars, why));
}
