#pragma once

#include <wx/gdicmn.h>

#include <string>
#include <vector>

namespace test
{

/// A program that the application has started, as it is seen on the display.
class OtherProgram
{
public:
    /// Handles events until another process shows a window. Throws if none does.
    OtherProgram();

    /// Its window with the window manager's frame, in the display's own pixels.
    wxRect Frame() const;
    /// Its command line, without the program's own name.
    std::vector<std::string> Arguments() const;
    /// Does not wait for the effect.
    void PressReturn() const;
    /// Types letters and digits into the window's focused control; does not wait for the effect.
    void Type(const std::string& text) const;
    void Terminate() const;
    bool HasEnded() const;

private:
    unsigned long m_window = 0;
    unsigned long m_process = 0;
};

} // namespace test
