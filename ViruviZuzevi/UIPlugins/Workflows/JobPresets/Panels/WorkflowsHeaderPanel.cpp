/*
 * Builds a black title strip in two stages: entries are collected first, and CreateControls() then
 * turns them into windows in one row, after the title and the total. The total's label doubles as
 * the sign that the controls exist, so a total set before that is dropped and an entry added later
 * gets no window.
 */
#include "UIPlugins/Workflows/JobPresets/Panels/WorkflowsHeaderPanel.h"

#include "controls/ImageTextButton.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int Spacer = 5;
constexpr int ButtonGap = 10;
const wxSize ButtonSize{70, 20};
const wxSize SeparatorSize{1, 20};

wxStaticText* WhiteOnBlack(wxWindow* parent, const wxString& text)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text);
    label->SetForegroundColour(*wxWHITE);
    label->SetBackgroundColour(*wxBLACK);
    return label;
}

} // namespace

WorkflowsHeaderPanel::WorkflowsHeaderPanel(const wxString& title, wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER), m_title(title)
{
    SetBackgroundColour(*wxBLACK);
    Bind(wxEVT_PAINT, &WorkflowsHeaderPanel::OnPaint, this);
}

void WorkflowsHeaderPanel::CreateControls()
{
    if (m_total)
        return; // built once
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto flags = wxSizerFlags().Align(wxALIGN_CENTER);
    row->Add(WhiteOnBlack(this, m_title), wxSizerFlags(flags).Border(wxRIGHT, FromDIP(Spacer)));
    m_total = WhiteOnBlack(this, {});
    row->Add(m_total, wxSizerFlags(flags).Border(wxRIGHT, FromDIP(Spacer)));
    for (const WorkflowButton& entry : m_buttons)
    {
        row->Add(entry.Make(this, ButtonSize, SeparatorSize), wxSizerFlags(flags).Border(wxLEFT, FromDIP(ButtonGap)));
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(FromDIP(Spacer));
    column->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Spacer)));
    column->AddSpacer(FromDIP(Spacer));
    SetSizer(column);
    // The minimum size is worked out while the total's label is still empty.
    column->SetSizeHints(this);
}

void WorkflowsHeaderPanel::SetTotal(int total)
{
    if (!m_total)
        return;
    m_total->SetLabel(wxString::Format("(%s: %d)", _("Total"), total));
    // A new text can need another width, so the row is laid out again: 12 reads "(Total: 12)" in
    // English, wider than 9.
    Layout();
    Refresh();
}

wxString WorkflowsHeaderPanel::TotalText() const
{
    return m_total ? m_total->GetLabel() : wxString();
}

void WorkflowsHeaderPanel::EnableButtons(bool enable)
{
    for (const WorkflowButton& entry : m_buttons)
    {
        // Separators share one id, so enabling by it would hit whichever separator is found first,
        // perhaps one in another strip.
        if (!entry.IsSeparator())
            EnableButton(entry.id, enable);
    }
}

void WorkflowsHeaderPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(wxPoint(), GetClientSize());
}
