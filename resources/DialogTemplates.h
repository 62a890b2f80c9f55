// Dialog templates: the controls of the About box, the date bar and the
// Holidays dialog, in dialog units and in tab order.
#pragma once

#include <vector>

namespace res {

enum class ControlKind { DefPushButton, PushButton, GroupBox, CheckBox, RadioButton, Edit, StaticText };

// Control styles that the program relies on.
enum ControlStyle : unsigned {
    kGroup = 1u << 0,       // starts a group (ends a radio group)
    kTabStop = 1u << 1,     // reachable with Tab
    kDisabled = 1u << 2,    // starts disabled
    kAutoHScroll = 1u << 3, // edit box scrolls sideways instead of stopping at its width
    kNotify = 1u << 4,      // static text that reports clicks
    kNoPrefix = 1u << 5,    // "&" is shown, not a mnemonic
};

struct DialogControl {
    int id;
    const char* name;  // the control's object name
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;  // dialog units
    unsigned styles;
};

struct DialogTemplate {
    int id;
    const char* name;  // the object name of the dialog or bar
    const char* caption;
    const char* fontFace;
    int pointSize;
    int x, y, cx, cy;  // dialog units
    std::vector<DialogControl> controls;
};

// The template with resource id `id` (IDD_ABOUTBOX, IDD_DATEBAR or IDD_HOLIDAYS).
const DialogTemplate& GetDialogTemplate(int id);

}  // namespace res
