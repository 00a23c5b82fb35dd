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

void SharingRowSizer::AddShare(wxWindow* window, int share, int border)
{
    Add(window, wxSizerFlags(IsStacked() ? 0 : share).Expand().Border(wxALL, border));
    m_shares.push_back(share);
}

void SharingRowSizer::Stack(bool stacked)
{
    if (stacked == IsStacked())
        return;
    SetOrientation(stacked ? wxVERTICAL : wxHORIZONTAL);
    // One below the other, each item takes the height it needs: what is left stays below them.
    for (size_t index = 0; index < m_shares.size() && index < GetItemCount(); ++index)
        GetItem(index)->SetProportion(stacked ? 0 : m_shares[index]);
}

int SharingRowSizer::SideBySideWidth() const
{
    int width = 0;
    for (const wxSizerItem* item : GetChildren())
    {
        if (item->IsShown())
            width += item->GetMinSizeWithBorder().x;
    }
    return width;
}

wxSize SharingRowSizer::CalcMin()
{
    wxSize min = wxBoxSizer::CalcMin();
    if (!IsStacked())
        min.x = SideBySideWidth();
    return min;
}

ColumnsCard::ColumnsCard(wxWindow* parent, const Theme& theme)
    : InfoCard(parent, theme), m_row(new SharingRowSizer)
{
    SetSizer(m_row);
}

void ColumnsCard::AddColumn(wxWindow* column, int share)
{
    m_row->AddShare(column, share, FromDIP(Padding));
}

wxString WrapBetweenWords(const wxString& text, const wxWindow& window, int width)
{
    // Most texts fit on one line, and then none of their words needs measuring.
    if (window.GetTextExtent(text).x <= width)
        return text;

    int widestWord = 0;
    for (const wxString& word : wxSplit(text, ' ', '\0'))
        widestWord = std::max(widestWord, window.GetTextExtent(word).x);
    return VyrHelper::WrapString(text, &window, std::max(width, widestWord));
}

wxStaticText* NewWrappedText(wxWindow* parent, const wxString& text, const wxFont& font, const wxColour& colour,
                             int width, int* lineHeight)
{
    // Made with its text on one line, the label has measured that line: most texts fit, and are measured no
    // more.
    wxStaticText* label = NewPlainText(parent, text, font, colour);
    const wxSize line = label->GetBestSize();
    if (line.x > width)
        label->SetLabelText(WrapBetweenWords(text, *label, width));
    if (lineHeight)
        *lineHeight = line.y;
    return label;
}

wxSizer* NewBulletLine(wxWindow* parent, const wxString& text, int width)
{
    auto* bullet = new wxStaticBitmap(parent, wxID_ANY, GetBundleResource("bullet_16.png"));
    int lineHeight = 0;
    wxStaticText* label =
        NewWrappedText(parent, text, GetTheme().textFont, parent->GetForegroundColour(), width, &lineHeight);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const int dropToFirstLine = std::max(0, lineHeight - bullet->GetSize().y + 1) / 2;
    row->Add(bullet, wxSizerFlags().Border(wxTOP, dropToFirstLine));
    row->Add(label, wxSizerFlags().Border(wxLEFT, parent->FromDIP(BulletGap)));
    return row;
}
