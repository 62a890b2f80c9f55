/*
 * Records what the snapshot driver sees of the running program as files in the folder named by
 * TEMBRIK_SNAPSHOT_OUT: PNG grabs of widgets, and text dumps of widget trees with their tab order,
 * of menus and of shortcut keys. The dump functions build their text in a QByteArray through the
 * helpers in the unnamed namespace, then pass it to Write. Write, like OutFile when the folder is
 * unset, ends the program through Fail on any error. Grab and DumpWidgets call Settle first, so
 * pending events and short timers have run before anything is read.
 */
#include "Record.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <map>

#include "Hands.h"

namespace snapshot {

namespace {

// The path is the folder, a slash, the name and the ending: for the name "menus" with ".txt", the
// file is menus.txt in that folder.
QString OutFile(const QString& name, const char* ending)
{
    const QString folder = qEnvironmentVariable("TEMBRIK_SNAPSHOT_OUT");
    if (folder.isEmpty())
        Fail(QStringLiteral("TEMBRIK_SNAPSHOT_OUT is not set"));
    return folder + QLatin1Char('/') + name + QLatin1String(ending);
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate keeps an older, longer file from leaving a tail. A short write or a failed flush
    // counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// The class a user sees: the program's own classes are named by the Qt class
// they are made from, so that a renamed or replaced class of the program
// reads the same.
QByteArray QtClass(const QObject& object)
{
    // Walks from the object's own class up through its superclasses and returns the first name
    // that begins with 'Q'. A program class made from QWidget reads "QWidget", while a program
    // class whose own name begins with 'Q' reads as itself.
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass()) {
        const QByteArray name = meta->className();
        if (name.startsWith('Q'))
            return name;
    }
    return "QObject";
}

// Text in one line, quoted, with the characters that would break the line written out.
QByteArray Quoted(const QString& text)
{
    QByteArray out = "\"";
    // Newline and tab become \n and \t, a quote or backslash gets a backslash before it, and every
    // other character goes out as UTF-8: a"b is written "a\"b".
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += "\\n";
        else if (c == QLatin1Char('\t'))
            out += "\\t";
        else if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += '\\' + QString(c).toUtf8();
        else
            out += QString(c).toUtf8();
    }
    return out + '"';
}

QByteArray Rect(const QRect& rect)
{
    // Written as x,y wxh, for example 10,20 300x40.
    return QByteArray::number(rect.x()) + ',' + QByteArray::number(rect.y()) + ' ' + QByteArray::number(rect.width()) +
           'x' + QByteArray::number(rect.height());
}

QByteArray Size(const QSize& size)
{
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}

QByteArray FocusPolicy(Qt::FocusPolicy policy)
{
    // NoFocus adds nothing, so widgets that never take the focus carry no focus word. A value
    // outside these cases reaches the final " focus=?".
    switch (policy) {
    case Qt::NoFocus:
        return {};
    case Qt::TabFocus:
        return " focus=tab";
    case Qt::ClickFocus:
        return " focus=click";
    case Qt::StrongFocus:
        return " focus=strong";
    case Qt::WheelFocus:
        return " focus=wheel";
    }
    return " focus=?";
}

void AddText(QByteArray& line, const char* what, const QString& text)
{
    // Empty text adds nothing, so an unset title, tooltip or name leaves no trace in the line.
    if (!text.isEmpty())
        line += ' ' + QByteArray(what) + '=' + Quoted(text);
}

// What the widget shows and how it takes input, beyond its place.
QByteArray Properties(const QWidget& widget)
{
    QByteArray line;
    // The title, modified mark and size limits are written only for windows.
    if (widget.isWindow()) {
        AddText(line, "title", widget.windowTitle());
        if (widget.isWindowModified())
            line += " modified";
        line += " min=" + Size(widget.minimumSize()) + " max=" + Size(widget.maximumSize());
    }
    // At most one of these branches adds the widget's own text, by the first class that matches.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        AddText(line, "text", label->text());
        if (label->textInteractionFlags() & Qt::TextSelectableByMouse)
            line += " selectable";
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        AddText(line, "text", button->text());
        if (button->isCheckable())
            line += button->isChecked() ? " checked" : " unchecked";
        if (const auto* push = qobject_cast<const QPushButton*>(&widget); push && push->isDefault())
            line += " default";
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        AddText(line, "text", edit->text());
        line += " maxLength=" + QByteArray::number(edit->maxLength());
        if (edit->isReadOnly())
            line += " readOnly";
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        AddText(line, "title", group->title());
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
        AddText(line, "text", spin->text());
    } else if (const auto* status = qobject_cast<const QStatusBar*>(&widget)) {
        AddText(line, "message", status->currentMessage());
    }
    if (!widget.isEnabled())
        line += " disabled";
    line += FocusPolicy(widget.focusPolicy());
    // Compared with the application's one focus widget, so at most one line of a dump says
    // hasFocus.
    if (QApplication::focusWidget() == &widget)
        line += " hasFocus";
    // A cursor is written only when one was set on this widget itself, as the number of its
    // Qt::CursorShape.
    if (widget.testAttribute(Qt::WA_SetCursor))
        line += " cursor=" + QByteArray::number(widget.cursor().shape());
    AddText(line, "toolTip", widget.toolTip());
    AddText(line, "statusTip", widget.statusTip());
    AddText(line, "accessibleName", widget.accessibleName());
    AddText(line, "accessibleDescription", widget.accessibleDescription());
    return line;
}

// The rows of an item view as it shows them: headings, then each row's cells
// with their tooltips, and the current row.
void AddItems(QByteArray& out, const QAbstractItemView& view, const QByteArray& indent)
{
    const QAbstractItemModel* model = view.model();
    // A view with no model writes no headings and no rows.
    if (!model)
        return;
    QByteArray heads;
    for (int column = 0; column < model->columnCount(); ++column)
        heads += ' ' + Quoted(model->headerData(column, Qt::Horizontal).toString());
    out += indent + "  heads" + heads + '\n';
    for (int row = 0; row < model->rowCount(); ++row) {
        QByteArray line = indent + "  row " + QByteArray::number(row);
        // Only the row of the current index is compared, so any column of that row marks it
        // current.
        if (view.currentIndex().row() == row)
            line += " current";
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            line += ' ' + Quoted(index.data().toString());
            AddText(line, "toolTip", index.data(Qt::ToolTipRole).toString());
        }
        out += line + '\n';
    }
}

// Children in the order of their place, top to bottom and left to right, then
// by what they are: Qt keeps them in the order the program made them.
bool ShownBefore(const QWidget* a, const QWidget* b)
{
    // Tuples compare element by element: widgets at the same y are ordered by x, then by size,
    // class and name.
    const auto key = [](const QWidget* w) {
        return std::make_tuple(w->y(), w->x(), w->height(), w->width(), QtClass(*w), w->objectName());
    };
    return key(a) < key(b);
}

void AddTree(QByteArray& out, const QWidget& widget, int depth)
{
    const QByteArray indent(2 * depth, ' ');
    const QString name = widget.objectName();
    out += indent + QtClass(widget) + ' ' + (name.isEmpty() ? QByteArray("-") : name.toUtf8()) + ' ' +
           Rect(widget.geometry()) + Properties(widget) + '\n';
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
        AddItems(out, *view, indent);
    QList<QWidget*> children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Child windows and hidden children are left out together with everything below them.
    children.removeIf([](const QWidget* child) { return child->isWindow() || child->isHidden(); });
    // A stable sort keeps the creation order of children that tie on every part of the key.
    std::stable_sort(children.begin(), children.end(), ShownBefore);
    for (const QWidget* child : children)
        AddTree(out, *child, depth + 1);
}

QByteArray Describe(const QWidget* widget)
{
    // "(none)" stands for no focus widget.
    if (!widget)
        return "(none)";
    const QString name = widget->objectName();
    return QtClass(*widget) + ' ' + (name.isEmpty() ? QByteArray("-") : name.toUtf8());
}

// The widgets Tab gives the focus to, from the focus the window has now, until
// the focus comes back or leaves the window; the focus is back where it was
// at the end.
QByteArray TabOrder(QWidget& window)
{
    QByteArray out = "tab order:\n";
    QWidget* start = QApplication::focusWidget();
    out += "  " + Describe(start) + '\n';
    QWidget* current = start;
    // The walk is capped at 60 Tab presses. It stops when the focus comes back, is lost, or moves
    // to another window. With no focus at the start, Tab goes to the window itself.
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(current ? current : &window, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == start || !current || current->window() != &window)
            break;
        out += "  " + Describe(current) + '\n';
    }
    if (current != start)
        out += "  (does not come back)\n";
    // Only the starting focus is restored. With none at the start, the focus stays wherever the
    // walk left it.
    if (start)
        start->setFocus(Qt::OtherFocusReason);
    return out;
}

QByteArray Keys(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts << key.toString(QKeySequence::PortableText);
    return texts.join(QLatin1String(", ")).toUtf8();
}

void AddMenu(QByteArray& out, const QMenu& menu, int depth)
{
    const QByteArray indent(2 * depth, ' ');
    for (const QAction* action : menu.actions()) {
        // Invisible actions are skipped, and separators are drawn as a line of dashes.
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            out += indent + "----\n";
            continue;
        }
        QByteArray line = indent + Quoted(action->text()) + ' ' + action->objectName().toUtf8();
        if (!action->shortcuts().isEmpty())
            line += " keys=" + Keys(action->shortcuts());
        if (!action->isEnabled())
            line += " disabled";
        if (action->isCheckable())
            line += action->isChecked() ? " checked" : " unchecked";
        // Checkable actions in an exclusive group are marked radio.
        if (action->actionGroup() && action->actionGroup()->isExclusive())
            line += " radio";
        // An icon is noted only when the menu shows it.
        if (!action->icon().isNull() && action->isIconVisibleInMenu())
            line += " icon";
        AddText(line, "statusTip", action->statusTip());
        out += line + '\n';
        // A submenu is listed under its action, one level deeper.
        if (const QMenu* submenu = action->menu())
            AddMenu(out, *submenu, depth + 1);
    }
}

}  // namespace

void Grab(QWidget& widget, const QString& name)
{
    Settle();
    const QImage image = widget.grab().toImage();
    // A null grab or a failed save ends the program instead of leaving a missing picture.
    if (image.isNull() || !image.save(OutFile(name, ".png"), "PNG"))
        Fail(QStringLiteral("cannot grab %1").arg(name));
}

void DumpWidgets(QWidget& window, const QString& name)
{
    Settle();
    QByteArray out;
    AddTree(out, window, 0);
    // The tab order is walked after the tree is written, so the tree's hasFocus shows the focus
    // before the walk moves it.
    out += TabOrder(window);
    Write(OutFile(name, ".txt"), out);
}

void DumpMenus(const QMenuBar& menuBar, const QString& name)
{
    QByteArray out;
    for (const QAction* action : menuBar.actions()) {
        // Only visible entries that open a menu are listed. Each is a heading line with its text,
        // the menu's object name and a disabled mark.
        if (!action->isVisible() || !action->menu())
            continue;
        out += Quoted(action->text()) + ' ' + action->menu()->objectName().toUtf8() +
               (action->isEnabled() ? "" : " disabled") + '\n';
        AddMenu(out, *action->menu(), 1);
    }
    Write(OutFile(name, ".txt"), out);
}

void DumpMenu(const QMenu& menu, const QString& name)
{
    QByteArray out;
    AddMenu(out, menu, 0);
    Write(OutFile(name, ".txt"), out);
}

void DumpKeys(const QWidget& window, const QString& name)
{
    std::map<QString, bool> keys;  // sorted by key; works when any of its actions does
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            // The first lookup of a key inserts false, and each action then ORs in whether it is
            // enabled. So with Ctrl+S on one disabled and one enabled action, it is written
            // without "disabled".
            bool& works = keys[key.toString(QKeySequence::PortableText)];
            works = works || action->isEnabled();
        }
    }
    QByteArray out;
    for (const auto& [key, works] : keys)
        out += key.toUtf8() + (works ? "\n" : " disabled\n");
    Write(OutFile(name, ".txt"), out);
}

void WriteText(const QString& name, const QByteArray& text)
{
    // The text is written unchanged to the name with ".txt".
    Write(OutFile(name, ".txt"), text);
}

}  // namespace snapshot
