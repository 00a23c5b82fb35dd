#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <vector>

/// Clicked on the show-all text of a bar in toggle mode.
wxDECLARE_EVENT(cnEVENT_SHOWALLSETTINGBAR, wxCommandEvent);

/// The one-line bar over a virtual printer's settings: a status icon, its title in bold and, for the default
/// printer, "(Default)". It can also carry push buttons at its right end, and paint a clickable text instead
/// (toggle mode).
class WorkflowsSettingBarPanel : public wxPanel
{
public:
    WorkflowsSettingBarPanel(wxWindow* parent, int id);

    void SetLeftBitmap(const wxBitmap& bitmap) { m_leftBitmap = bitmap; }
    void SetItemGap(int gap) { m_itemGap = gap; }
    void SetLeftMargin(int margin) { m_leftMargin = margin; }
    void SetBackGroundBitmap(const wxBitmap& bitmap) { m_background = bitmap; }
    void SetDefault(bool isDefault) { m_default = isDefault; }
    void SetTitle(const wxString& title);
    const wxString& GetTitle() const { return m_title; }
    bool IsDefault() const { return m_default; }
    const wxBitmap& GetLeftBitmap() const { return m_leftBitmap; }

    /// Before CreateControls() only.
    void AddButton(const wxString& label, int id);
    void CreateControls(bool toggleMode);
    /// Does nothing for an id that no child carries.
    void EnableButton(int id, bool enable);

    void SetDisplayShowAll(bool showAll) { m_showAll = showAll; }
    void ToggleDisplay() { m_showAll = !m_showAll; }
    bool GetDisplayState() const { return m_showAll; }
    void SetDisplayStrings(const wxString& first, const wxString& second);
    /// The area that the pointer handlers answer; it covers the show-all text of toggle mode.
    void SetHotArea(const wxRect& area) { m_hotArea = area; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeftDown(wxMouseEvent& event);
    void PaintBar(wxDC& dc, const wxRect& area);
    void PaintToggle(wxDC& dc, const wxRect& area);
    bool InHotArea(const wxMouseEvent& event) const;

    wxFont m_font;
    wxBitmap m_background;
    wxString m_title;
    wxString m_displayTexts[2];
    bool m_showAll = false;
    wxRect m_hotArea;
    int m_leftMargin = 0;
    bool m_default = false;
    std::vector<wxString> m_buttonLabels;
    std::vector<int> m_buttonIds;
    bool m_toggleMode = false;
    wxBitmap m_leftBitmap;
    int m_itemGap = 2;
};
