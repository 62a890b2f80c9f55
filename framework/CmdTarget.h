// Base of everything that handles menu, toolbar and accelerator commands.
// Commands are routed view, document, frame, application: the first object
// whose OnCmdMsg answers true has handled it. A command that nobody handles
// has its menu item and toolbar button disabled.
#pragma once

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Carries out command `id`; false when this object does not handle it.
    virtual bool OnCmdMsg(int id)
    {
        (void)id;
        return false;
    }

    // True when this object handles command `id`.
    virtual bool HandlesCommand(int id) const
    {
        (void)id;
        return false;
    }
};
