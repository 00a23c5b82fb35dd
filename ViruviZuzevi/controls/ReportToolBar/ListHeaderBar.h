#pragma once

#include <wx/panel.h>

class wxButton;

/// The header bar asks its parent to empty the list's filter fields.
wxDECLARE_EVENT(wxEVT_VIEW_CLEAR_FILTER, wxCommandEvent);

/// The strip above a filtered list: a line of text, such as the server's name, and "Clear Filter".
class ListHeaderBar : public wxPanel
{
public:
    enum Ids
    {
        ClearFilterId = 4
    };

    ListHeaderBar(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);

    void SetText(const wxString& text);
    const wxString& GetText() const { return m_text; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnClearFilter(wxCommandEvent& event);

    wxString m_text;
    wxButton* m_clearFilter;
};
