#include "UIPlugins/Users/GridControl.h"

#include "UIPlugins/Users/CheckStaticBitmap.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int ScrollStep = 20;
constexpr int TextSpacer = 8;

wxPanel* MakeCell(wxWindow* parent, const wxColour& background)
{
    auto* cell = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    cell->SetBackgroundColour(background);
    return cell;
}

} // namespace

GridControl::GridControl(wxWindow* parent, int id, int columns, int gap)
    : wxScrolled<wxPanel>(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, wxPanelNameStr),
      m_table(new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)),
      m_cells(new wxFlexGridSizer(columns, gap, gap))
{
    SetBackgroundColour(GetTheme().background);
    m_table->SetBackgroundColour(GetTheme().line);
    for (int column = 0; column < columns; ++column)
        m_cells->AddGrowableCol(column);
    m_table->SetSizer(m_cells);
    auto* room = new wxBoxSizer(wxVERTICAL);
    room->Add(m_table, wxSizerFlags().Expand().Border(wxALL, gap));
    SetSizer(room);
    SetScrollRate(FromDIP(ScrollStep), FromDIP(ScrollStep));
}

void GridControl::Finish()
{
    m_table->Layout();
    m_table->Fit();
    Layout();
    FitInside();
}

int GridControl::GetColumnCount() const
{
    return m_cells->GetCols();
}

void GridControl::AddStaticText(const wxString& text, const wxFont& font, const wxColour& background,
                                const wxColour& foreground, int padding, int align, int maxWidth)
{
    wxPanel* cell = MakeCell(m_table, background);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(FromDIP(TextSpacer), 0);
    auto* label = new wxStaticText(cell, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, align);
    label->SetFont(font);
    label->SetLabel(text);
    if (maxWidth > 0 && label->GetBestSize().x > maxWidth)
    {
        wxString plain = text;
        plain.Replace("&&", "&");
        label->SetLabelText(VyrHelper::TruncateLongName(plain, TruncateType::End, label, maxWidth, nullptr, &font));
        label->SetToolTip(plain);
    }
    label->SetForegroundColour(foreground);
    row->Add(label, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(padding)));
    row->Add(FromDIP(TextSpacer), 0);
    cell->SetSizerAndFit(row);
    m_cells->Add(cell, wxSizerFlags().Expand());
}

void GridControl::AddStaticBitmap(bool checked, const wxBitmap& bitmap, const wxColour& background, int border)
{
    wxPanel* cell = MakeCell(m_table, background);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* mark = new CheckStaticBitmap(cell, wxID_ANY, bitmap);
    mark->checked = checked;
    column->Add(mark, wxSizerFlags(1).Center().Border(wxLEFT, FromDIP(border)));
    cell->SetSizerAndFit(column);
    m_cells->Add(cell, wxSizerFlags().Expand());
}
