#include "controls/CheckBoxesPanel.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{

constexpr int Margin = 10;
constexpr int NoteIndent = 25;
constexpr int NotePointSize = 8;
constexpr int MinWidth = 350;
constexpr int ScrollStep = 10;
constexpr int MinScrollUnits = 50;

} // namespace

CheckBoxesPanel::CheckBoxesPanel(wxWindow* parent, const wxArrayString& labels, int mode, wxWindowID id,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style)
{
    SetBackgroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(FromDIP(Margin));
    for (const wxString& label : labels)
    {
        const unsigned category = CategoryAt(m_checkBoxes.size());
        const bool fixedId = mode == PreselectMode && category == PreselectedCategory;
        m_checkBoxes.push_back(
            new AUTLCheckBox(this, fixedId ? static_cast<wxWindowID>(category) : wxID_ANY, label));
        sizer->Add(m_checkBoxes.back(), wxSizerFlags().Border(wxLEFT, FromDIP(Margin)));
        if (category == AnnotatedCategory)
            sizer->Add(m_note = CreateNote(), wxSizerFlags().Border(wxLEFT, FromDIP(Margin + NoteIndent)));
        sizer->AddSpacer(FromDIP(Margin));
    }

    SetMinSize(wxSize(FromDIP(MinWidth), wxDefaultCoord));
    SetSizer(sizer);
    SetScrollbars(ScrollStep, ScrollStep, std::max(size.x, 0), 0);
}

wxWindow* CheckBoxesPanel::CreateNote()
{
    auto* note = new wxStaticText(this, wxID_ANY, _("(Imposition Templates, Local Presets && Preferences)"));
    wxFont font = GetFont();
    font.SetPointSize(NotePointSize);
    note->SetFont(font);
    note->SetForegroundColour(wxColour(120, 120, 120));
    return note;
}

int CheckBoxesPanel::HeightWithin(int room) const
{
    const int frame = GetWindowBorderSize().y;
    int height = 0;
    int fitting = 0;
    for (const wxSizerItem* item : GetSizer()->GetChildren())
    {
        height += item->GetMinSizeWithBorder().y;
        // A row ends with the spacer after its box and note.
        if (item->IsSpacer() && height + frame <= room)
            fitting = height;
    }
    if (height + frame <= room)
        return height + frame;
    return (fitting > 0 ? fitting : std::min(height, room)) + frame;
}

void CheckBoxesPanel::UpdateUI()
{
    const int contentHeight = GetSizer()->GetMinSize().y;
    if (const bool scrolling = GetSize().y < contentHeight; scrolling != m_scrolling)
    {
        m_scrolling = scrolling;
        const int units = std::max(MinScrollUnits, contentHeight / ScrollStep + 1);
        SetScrollbars(ScrollStep, ScrollStep, 0, scrolling ? units : 0);
    }
    Layout();
    Refresh();
}
