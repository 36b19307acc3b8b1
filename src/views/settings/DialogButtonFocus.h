#pragma once

#include "views/widgets/AppKey.h"

namespace orvane {

// OK and CANCEL under an option list, for keyboard and remote users: Down from the last option
// (or Right, or Tab) steps onto OK, Down or Right again onto CANCEL; Up or Left goes back the same
// way. Up and Down keep stopping at the list's ends otherwise.
struct DialogButtonFocus {
    enum Button { None = -1, Ok = 0, Cancel = 1 };
    enum Action { Pass, Handled, PressOk, PressCancel };

    int button = None;

    // atLastOption: the list's highlight is on its last option (or the list is empty).
    Action handle(int key, bool atLastOption) {
        if (button == None) {
            if (key == AppKey::Right || key == AppKey::Tab || (key == AppKey::Down && atLastOption)) {
                button = Ok;
                return Handled;
            }
            return Pass;
        }
        switch (key) {
            case AppKey::Right:
            case AppKey::Down:
                button = Cancel;
                return Handled;
            case AppKey::Tab:
                button = button == Ok ? Cancel : None;
                return Handled;
            case AppKey::Left:
            case AppKey::Up:
                button = button == Cancel ? Ok : None;
                return Handled;
            case AppKey::Enter:
            case AppKey::Space:
                return button == Ok ? PressOk : PressCancel;
            default:
                return key == AppKey::Escape ? Pass : Handled;
        }
    }
};

}  // namespace orvane
