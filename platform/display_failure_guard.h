#pragma once

#include <QtGlobal>

namespace platform {

// Guards the application object's construction. Qt aborts with an English message and a
// core dump when it reaches no display, and suggests reinstalling, which fixes nothing.
// While the guard lives, Qt's messages are held back; should Qt give up for want of a
// display, the program says so in one German line on standard error, naming what it
// looked at, and ends with exit status 1; should it give up for another reason, Qt's own
// messages say which, and the status is 1 too. Release() hands the held messages on.
class DisplayFailureGuard {
  public:
    explicit DisplayFailureGuard(const char* programPath);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard(DisplayFailureGuard&&) = delete;
    DisplayFailureGuard& operator=(DisplayFailureGuard&&) = delete;

    void Release();

  private:
    QtMessageHandler previous_;
    bool active_ = true;
};

}  // namespace platform
