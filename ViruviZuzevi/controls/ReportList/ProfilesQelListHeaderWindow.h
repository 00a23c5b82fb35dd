#pragma once

#include "controls/ReportList/ListConstants.h"

#include <orvane/accessibility/AUTLControlT.h>

#include <functional>

struct ProfilesCZqListCtrlHeaderInfo;
class ProfilesQelListHeaderData;
class ProfilesQelListMainWindow;
class wxImageList;
class wxMemoryDC;

/// The strip of column titles. It reports clicks on titles, and resizes a column whose divider is dragged.
class ProfilesQelListHeaderWindow : public AUTLHeaderCtrlT<ProfilesQelListHeaderWindow, wxWindow>
{
public:
    ProfilesQelListHeaderWindow() = default;
    ProfilesQelListHeaderWindow(wxWindow* parent, int id, ProfilesQelListMainWindow* owner,
                                const wxPoint& pos, const wxSize& size, long style, const wxString& name);
    ~ProfilesQelListHeaderWindow() override;

    /// Takes what is set in `info`.
    void SetLook(const ProfilesCZqListCtrlHeaderInfo& info);
    /// That of the background picture, unless the titles need more.
    int GetPreferredHeight() const;

    /// The images beside the titles; they stay the caller's.
    wxImageList* GetImageList() const { return m_images; }
    void SetImageList(wxImageList* images) { m_images = images; }
    /// Called with the column whose divider was double-clicked.
    void SetFitCallback(std::function<void(long)> fit) { m_fit = std::move(fit); }

    /// Where the last mouse event was, and the same with x unscrolled.
    wxPoint GetLastMousePosition() const { return m_lastMousePosition; }
    wxPoint GetLastLogicalPosition() const { return m_lastLogicalPosition; }
    /// Draws a title alone, for the picture of a dragged column.
    void DrawColumnLabel(wxMemoryDC* dc, int width, int height, int col) const;

    /// What the title of a column takes, with room for the picture that a sorted column shows beside it.
    int GetTitleWidth(int col) const;

    int GetItemCount() const;
    /// The item's id names the column.
    bool GetItem(wxListItem& item) const;
    bool GetItemRect(int col, wxRect& rect) const;

    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    /// What lies under the mouse: a column, or NoColumn.
    struct Hit
    {
        int column = NoColumn;
        bool onDivider = false;
    };

    void AdjustDC(wxDC& dc) const;
    void OnPaint(wxPaintEvent& event);
    void DrawTitle(wxDC& dc, const ProfilesQelListHeaderData& header, const wxRect& rect) const;

    void OnMouse(wxMouseEvent& event);
    Hit HitTestColumns(wxPoint logical) const;
    void OnTitleButton(const wxMouseEvent& event, int column);
    void ShowResizeCursor(bool show);
    void BeginResize(const wxMouseEvent& event);
    void ContinueResize(const wxMouseEvent& event);
    void EndResize();
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    int GetNarrowestDrag() const;
    void DrawCurrent();
    bool SendListEvent(wxEventType type, const wxPoint& pos);

    ProfilesQelListMainWindow* m_owner = nullptr;
    wxImageList* m_images = nullptr;
    std::function<void(long)> m_fit;
    int m_backgroundHeight = 0;
    int m_dividerWidth = 1;

    wxPoint m_lastMousePosition;
    wxPoint m_lastLogicalPosition;
    bool m_showsResizeCursor = false;
    bool m_dragging = false;
    int m_column = NoColumn;
    /// The logical x of the dragged divider.
    int m_currentX = 0;

    wxDECLARE_EVENT_TABLE();
};

/// The same as the header's own operations, for those who hold it as a plain window.
void obtainLastHotPos1(wxWindow* header, wxPoint& pos, wxPoint& logicalPos);
void callDrawColumnLabel1(wxWindow* header, wxMemoryDC* dc, int width, int height, int col);
