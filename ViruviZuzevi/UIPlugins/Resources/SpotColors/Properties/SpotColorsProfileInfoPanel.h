#pragma once

#include <orvane/managers/Profile.h>

#include <wx/panel.h>

class wxStaticText;

/// Above the swatch list: the group's name, when it was last changed and how many colours it has, and its
/// copyright. Each line is cut to the panel's width, with the whole text in its tool tip.
class SpotColorsProfileInfoPanel : public wxPanel
{
public:
    explicit SpotColorsProfileInfoPanel(wxWindow* parent);

    void SetAllValues(const stProfile* group);
    /// Empties every line, and what the lines are made from.
    void ClearAllValues();
    void SetNoOfColors(long count);
    void SetModificationDate(const wxString& date);
    void ReArrange();

    wxString GetNameLine() const;
    wxString GetDateLine() const;

private:
    void UpdateStrColorsDate();
    void Fit(wxStaticText& line, const wxString& text, const wxFont& font);
    void OnSize(wxSizeEvent& event);

    wxStaticText* m_name = nullptr;
    wxStaticText* m_dateAndCount = nullptr;
    wxStaticText* m_copyrightText = nullptr;
    wxString m_groupName; ///< as the group has it, without doubled "&"
    wxString m_copyright;
    wxString m_date;
    wxString m_count;
    wxString m_dateLine;
};
