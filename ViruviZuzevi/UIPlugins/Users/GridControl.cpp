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
constexpr int CellPadding = 4; ///< above and below a cell's content, together

} // namespace

GridControl::GridControl(wxWindow* parent, int id, int columns, int gap)
    : wxScrolled<wxPanel>(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, wxPanelNameStr),
      m_columns(std::max(columns, 1)), m_gap(gap),
      m_table(new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)),
      m_rows(new wxBoxSizer(wxVERTICAL))
{
    SetBackgroundColour(GetTheme().background);
    m_table->SetBackgroundColour(GetTheme().line);
    m_table->SetSizer(m_rows);
    auto* room = new wxBoxSizer(wxVERTICAL);
    room->Add(m_table, wxSizerFlags().Border(wxALL, gap));
    SetSizer(room);
    SetScrollRate(FromDIP(ScrollStep), FromDIP(ScrollStep));
}

wxWindow* GridControl::RowForNextCell()
{
    if (!m_row || m_cells.size() % m_columns == 0)
    {
        m_row = new wxPanel(m_table, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        m_row->SetBackgroundColour(GetTheme().line);
        m_row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
        m_rows->Add(m_row, wxSizerFlags().Expand().Border(wxTOP, m_cells.empty() ? 0 : m_gap));
    }
    return m_row;
}

void GridControl::AddCell(wxWindow* cell)
{
    const bool first = m_cells.size() % m_columns == 0;
    // Finish() gives the cells of a column one width, so that the columns stay in line.
    m_row->GetSizer()->Add(cell, wxSizerFlags().Expand().Border(wxLEFT, first ? 0 : m_gap));
    m_cells.push_back(cell);
}

void GridControl::AddStaticText(const wxString& text, const wxFont& font, const wxColour& background,
                                const wxColour& foreground, int padding, int align, int maxWidth)
{
    // A cell is its text on its colour, which reaches the cell's edges; the text keeps the padding from either
    // side whichever way it is aligned.
    auto* cell = new wxPanel(RowForNextCell(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    cell->SetBackgroundColour(background);
    auto* label = new wxStaticText(cell, wxID_ANY, {});
    label->SetFont(font);
    label->SetForegroundColour(foreground);
    label->SetLabel(text);
    if (maxWidth > 0 && label->GetBestSize().x > maxWidth)
    {
        wxString plain = text;
        plain.Replace("&&", "&");
        label->SetLabelText(VyrHelper::TruncateLongName(plain, TruncateType::End, label, maxWidth, nullptr, &font));
        label->SetToolTip(plain);
        label->InvalidateBestSize();
    }
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    if (align & (wxALIGN_RIGHT | wxALIGN_CENTER_HORIZONTAL))
        line->AddStretchSpacer();
    line->Add(label, wxSizerFlags().CentreVertical().Border(wxLEFT | wxRIGHT, FromDIP(TextSpacer + padding)));
    if (!(align & wxALIGN_RIGHT))
        line->AddStretchSpacer();
    cell->SetSizer(line);
    const wxSize best = label->GetBestSize();
    cell->SetMinSize(wxSize(best.x + 2 * FromDIP(TextSpacer + padding), best.y + FromDIP(CellPadding)));
    AddCell(cell);
}

void GridControl::AddStaticBitmap(bool checked, const wxBitmap& bitmap, const wxColour& background, int border)
{
    auto* mark = new CheckStaticBitmap(RowForNextCell(), wxID_ANY, bitmap);
    mark->SetBackgroundColour(background);
    mark->checked = checked;
    const wxSize size = bitmap.GetLogicalSize();
    mark->SetMinSize(wxSize(size.x + FromDIP(border), size.y + FromDIP(CellPadding)));
    AddCell(mark);
}

void GridControl::Finish()
{
    std::vector<int> widths(m_columns, 0);
    for (size_t i = 0; i < m_cells.size(); ++i)
        widths[i % m_columns] = std::max(widths[i % m_columns], m_cells[i]->GetMinSize().x);
    for (size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->SetMinSize(wxSize(widths[i % m_columns], m_cells[i]->GetMinSize().y));
    m_table->Layout();
    Layout();
    FitInside();
}
