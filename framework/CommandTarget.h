// Base of everything that handles menu, toolbar and accelerator commands.
// Commands are routed view, document, frame, application: the first object
// that handles a command carries it out. A command that nobody handles has its
// menu item and toolbar button disabled.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// One command of a handler's table: what it does, whether the handler takes it
// now (always, when not given) and whether its item carries a mark (none, when
// not given).
struct CommandEntry {
    int id = 0;
    std::function<void()> action;
    std::function<bool()> enabled;
    std::function<bool()> checked;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Carries out command `id` when this object handles it now; false otherwise.
    bool OnCmdMsg(int id);
    // True when this object handles command `id` now.
    bool HandlesCommand(int id) const;
    // Whether the item of command `id` carries its mark; none when this object
    // does not handle the command now or its item has no mark.
    std::optional<bool> IsCommandChecked(int id) const;

protected:
    // Adds to the command table; a class adds its entries after its base class's.
    void AddCommands(std::initializer_list<CommandEntry> entries);

private:
    // The entry of command `id` while it is enabled, or nullptr.
    const CommandEntry* HandledEntry(int id) const;

    std::vector<CommandEntry> m_commands;
};
