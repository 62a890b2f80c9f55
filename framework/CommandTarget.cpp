/*
 * Looks commands up in a flat table by id. An entry whose enabled test says false counts as no
 * handler at all, for running, for handling and for the mark.
 */
#include "framework/CommandTarget.h"

#include <algorithm>

bool CommandTarget::OnCmdMsg(int id)
{
    const CommandEntry* entry = HandledEntry(id);
    if (!entry)
        return false;
    // A copy: the action may change the table's owner.
    const std::function<void()> action = entry->action;
    action();
    return true;
}

bool CommandTarget::HandlesCommand(int id) const
{
    return HandledEntry(id) != nullptr;
}

std::optional<bool> CommandTarget::IsCommandChecked(int id) const
{
    const CommandEntry* entry = HandledEntry(id);
    if (!entry || !entry->checked)
        return std::nullopt;
    return entry->checked();
}

void CommandTarget::AddCommands(std::initializer_list<CommandEntry> entries)
{
    m_commands.insert(m_commands.end(), entries);
}

const CommandEntry* CommandTarget::HandledEntry(int id) const
{
    // Only the first entry with the id is looked at: with duplicates, a later entry is never
    // reached, even while the first is disabled.
    const auto entry =
        std::find_if(m_commands.begin(), m_commands.end(), [id](const CommandEntry& e) { return e.id == id; });
    if (entry == m_commands.end() || (entry->enabled && !entry->enabled()))
        return nullptr;
    return &*entry;
}
