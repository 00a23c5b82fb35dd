#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/panel.h>

#include <vector>

/// One step of the wizard's step list. The second text is kept for the caller and not drawn.
struct SummaryInfo
{
    enum class State
    {
        Pending,
        Visited,
        Current
    };

    wxString label;
    wxString text;
    wxBitmap bitmap;
    wxFont font;
    State state = State::Pending;
};

/// The painted list of the wizard's steps on its left, light text on a dark background. The current step
/// and every step that has been current are bold.
class LeftNavigationPanel : public wxPanel
{
public:
    LeftNavigationPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    void AddLeftSummaryInfo(const wxString& label, const wxString& text);
    void SetLeftSummaryBitmaps(const wxBitmap& visited, const wxBitmap& pending, const wxBitmap& current);
    void SetLeftSummaryBackgroundImage(const wxBitmap& background);
    /// Marks the step that was left and the one that is entered; an index past the steps changes nothing.
    void UpdateSummary(size_t previous, size_t current);
    /// Shows a step that was left without its work done as pending again; it stays bold, as it has been seen.
    void MarkNotDone(size_t step);

    /// The system's sans font; -1 for either argument gives the usual 12 points, normal weight.
    wxFont GetFont(int pointSize, int weight) const;

    const std::vector<SummaryInfo>& GetSteps() const { return m_steps; }

private:
    void OnPaint(wxPaintEvent&);
    const wxBitmap& BitmapOf(SummaryInfo::State state) const;

    wxBitmap m_pending;
    wxBitmap m_visited;
    wxBitmap m_current;
    wxBitmap m_background;
    wxBitmap m_scaledBackground; ///< at the list's size
    wxBitmap m_separator;
    size_t m_previousStep = 0;
    size_t m_currentStep = 0;
    std::vector<SummaryInfo> m_steps;
};
