#pragma once

#include <orvane/managers/Profile.h>

#include <wx/panel.h>

class wxStaticText;

/// Above the swatch list: the group's name, when it was last changed and how many colours it has, and its
/// copyright. Each line is cut to the panel's width, with the whole text in its tool tip; the date and the
/// count take a line each before either is cut.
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
    /// The width that the lines have, inside the panel's margins.
    int TextRoom() const;
    /// The text, or its head and "..." where it is wider than the lines' room; `cut` is set then.
    wxString Shorten(const wxString& text, const wxFont& font, bool& cut) const;
    void ShowLine(wxStaticText& line, const wxString& shown, const wxString& whole, bool cut);
    void Fit(wxStaticText& line, const wxString& text, const wxFont& font);
    void FitDateAndCount();
    void OnSize(wxSizeEvent& event);

    wxStaticText* m_name = nullptr;
    wxStaticText* m_dateAndCount = nullptr;
    wxStaticText* m_copyrightText = nullptr;
    wxString m_groupName; ///< as the group has it, without doubled "&"
    wxString m_copyright;
    wxString m_date;
    wxString m_count;
    wxString m_datePart;  ///< "Last updated: ..."
    wxString m_countPart; ///< " | Number of colors: ...", joined to the date
    wxString m_dateLine;
};
