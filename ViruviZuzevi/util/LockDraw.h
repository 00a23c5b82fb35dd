#pragma once

#include <wx/weakref.h>
#include <wx/window.h>

/// Freezes a window for a scope, so that it is painted once after a refill. Guards nest.
class LockDraw
{
public:
    explicit LockDraw(wxWindow* pWnd) : m_pWnd(pWnd)
    {
        wxCHECK_RET(pWnd, "there is no window to freeze");
        pWnd->Freeze();
    }

    ~LockDraw()
    {
        if (m_pWnd)
            m_pWnd->Thaw();
    }

    LockDraw(const LockDraw&) = delete;
    LockDraw& operator=(const LockDraw&) = delete;

private:
    wxWeakRef<wxWindow> m_pWnd;
};
