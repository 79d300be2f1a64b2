// What the meta game asks of the screens above it: the role chosen for the
// run. The meta game declares it and the screens define it
// (ui/front/screen_choices.cpp), so it knows no screen.
#pragma once

class ScreenChoices {
public:
    /// The role the screens' interface holds as chosen for the run; 0 without that interface.
    static int selectedRole();
};
