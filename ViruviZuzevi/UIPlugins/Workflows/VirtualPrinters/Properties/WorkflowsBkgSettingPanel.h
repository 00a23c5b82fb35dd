#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/panel.h>

/// The summary of a virtual printer: its description, wrapped to the width, then rows of a label and a value
/// (job action, preflight, Prelyn, quick set, Routa). A row shows only when its label is not empty. It draws
/// what it is given, and its window label says the same for a screen reader.
class WorkflowsBkgSettingPanel : public AUTLPanelT<WorkflowsBkgSettingPanel, wxPanel>
{
public:
    WorkflowsBkgSettingPanel(wxWindow* parent, int id);

    void SetTitle(const wxString& label, const wxString& value);
    /// `secondValue` takes a row of its own under the first.
    void SetPreflightInfo(const wxString& label, const wxString& value, const wxString& secondValue);
    void SetPrelynInfo(const wxString& label, const wxString& value);
    void SetQuickSet(const wxString& label, const wxString& value);
    void SetRoutaInfo(const wxString& label, const wxString& value);
    /// Wrapped anew at the next paint.
    void SetDescription(const wxString& description);
    void SetLeftMargin(int pixels) { m_leftMargin = pixels; }
    void SetBackGroundBitmap(const wxBitmap& bitmap) { m_background = bitmap; }
    /// Empties the description and the labels; the title and the values stay.
    void ClearMemberData();

    /// Wraps the description for `width` (below 1: the width of the last call) and gives the number of its
    /// lines; `height` receives the height that the box needs.
    int GetDescriptionHeight(int& height, int width);
    /// Appends the description wrapped to `width` pixels.
    void SplitDescription(wxArrayString& lines, int width) const;
    /// The description in at most two lines of at most `limit` characters, by words.
    void GetDescriptInTwoLines(wxString& first, wxString& second, int limit) const;
    void UpdateLabel();

    const wxArrayString& DescriptionLines() const { return m_lines; }

private:
    struct Row
    {
        wxString label;
        wxString value;
    };

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    /// The rows under the title, in their order; a second preflight value has no label of its own.
    std::vector<Row> RowsBelowTitle() const;
    int LabelColumnWidth(wxDC& dc) const;

    wxBitmap m_background;
    wxArrayString m_lines;
    wxString m_titleLabel, m_titleValue;
    wxString m_preflightLabel, m_preflightValue, m_secondPreflightValue;
    wxString m_prelynLabel, m_prelynValue;
    wxString m_quickSetLabel, m_quickSetValue;
    wxString m_routaLabel, m_routaValue;
    wxString m_description;
    wxFont m_font;
    int m_leftMargin = 0;
    int m_characterCount = 0; ///< of the width for which the lines were made; 0 makes them again
    int m_wrapWidth = -1;     ///< below 1 while unknown
};
