#include "UIPlugins/Resources/Profiles/Settings/MediaTypeScrollWindow.h"

#include "controls/AccessibleControls.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>

namespace
{

const wxSize LeastSize(250, 130);
constexpr int ScrollStep = 10;
constexpr int Padding = 4;

} // namespace

MediaTypeScrollWindow::MediaTypeScrollWindow(wxWindow* parent, wxWindowID id, const wxArrayString& items)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL | wxBORDER_SIMPLE, "scrolledWindow"),
      m_items(items)
{
    const Theme& theme = GetTheme("ListControl");
    SetBackgroundColour(theme.background);
    SetOwnForegroundColour(theme.line); // the frame's

    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const wxString& item : items)
    {
        m_boxes.push_back(new AUTLCheckBox(this, wxID_ANY, wxControl::EscapeMnemonics(item)));
        m_boxes.back()->SetForegroundColour(theme.text);
        column->Add(m_boxes.back(), wxSizerFlags().Border(wxLEFT | wxTOP, FromDIP(Padding)));
    }
    column->AddSpacer(FromDIP(Padding));

    SetSizer(column);
    SetScrollRate(FromDIP(ScrollStep), FromDIP(ScrollStep));
    SetMinSize(FromDIP(LeastSize));
    FitInside();
}

void MediaTypeScrollWindow::Check(const wxArrayString& names)
{
    for (const wxString& name : names)
    {
        if (const int index = m_items.Index(name); index != wxNOT_FOUND)
            m_boxes[index]->SetValue(true);
    }
}

wxArrayString MediaTypeScrollWindow::GetChecked() const
{
    wxArrayString checked;
    for (size_t index = 0; index < m_boxes.size(); ++index)
    {
        if (m_boxes[index]->GetValue())
            checked.push_back(m_items[index]);
    }
    return checked;
}
