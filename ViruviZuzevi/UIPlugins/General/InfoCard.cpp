#include "UIPlugins/General/InfoCard.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/CUPaintDC.h>

#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <algorithm>

namespace
{

constexpr int CornerRadius = 8;
constexpr int ScrollStep = 20;
constexpr int BulletGap = 5;

} // namespace

InfoCard::InfoCard(wxWindow* parent, const Theme& theme, const Theme& surroundings)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
              wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_surroundings(surroundings.background)
{
    SetBackgroundColour(theme.background);
    SetForegroundColour(theme.text);
    Bind(wxEVT_PAINT, &InfoCard::OnPaint, this);
}

void InfoCard::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawCard(dc);
}

void InfoCard::DrawCard(wxDC& dc) const
{
    CUPaintDC::Fill(dc, GetClientRect(), m_surroundings);
    dc.SetPen(GetTheme().line);
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRoundedRectangle(GetClientRect(), FromDIP(CornerRadius));
}

ScrolledArea::ScrolledArea(wxWindow* parent, int scrolling) : wxScrolledWindow(parent)
{
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    // Without a step in a direction, the window asks for the whole size of its content in it.
    SetScrollRate(scrolling & wxHORIZONTAL ? FromDIP(ScrollStep) : 0,
                  scrolling & wxVERTICAL ? FromDIP(ScrollStep) : 0);
}

void ScrolledArea::LayoutContent()
{
    FitInside();
    Layout();
}

ContentPanel::ContentPanel(wxWindow* parent) : wxPanel(parent)
{
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
}

void ContentPanel::LayoutContent()
{
    InvalidateBestSize();
    Layout();
}

wxSize SharingRowSizer::CalcMin()
{
    wxSize min = wxBoxSizer::CalcMin();
    min.x = 0;
    for (const wxSizerItem* item : GetChildren())
    {
        if (item->IsShown())
            min.x += item->GetMinSizeWithBorder().x;
    }
    return min;
}

wxString WrapBetweenWords(const wxString& text, const wxWindow& window, int width)
{
    int widestWord = 0;
    for (const wxString& word : wxSplit(text, ' ', '\0'))
        widestWord = std::max(widestWord, window.GetTextExtent(word).x);
    return VyrHelper::WrapString(text, &window, std::max(width, widestWord));
}

wxSizer* NewBulletLine(wxWindow* parent, const wxString& text, int width)
{
    auto* bullet = new wxStaticBitmap(parent, wxID_ANY, GetBundleResource("bullet_16.png"));
    wxStaticText* label = NewPlainText(parent, {}, GetTheme().textFont, parent->GetForegroundColour());
    label->SetLabelText(WrapBetweenWords(text, *label, width));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const int dropToFirstLine = std::max(0, label->GetCharHeight() - bullet->GetSize().y + 1) / 2;
    row->Add(bullet, wxSizerFlags().Border(wxTOP, dropToFirstLine));
    row->Add(label, wxSizerFlags().Border(wxLEFT, parent->FromDIP(BulletGap)));
    return row;
}
