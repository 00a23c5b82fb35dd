/*
 * Builds and runs the filter fields of the columns: a text box, a choice or a pair of date
 * pickers, held by column index. Rebuild() brings the fields in line with the shown columns and
 * their filters; the owner then asks for heights and places each field in its cell. An edit by the
 * operator goes out through the m_edited callback, while values set by Show() are not reported. A
 * date range travels as one text with both bounds around a separator.
 */
#include <orvane/ui/CZqListCtrlFilters.h>

#include <wx/choice.h>
#include <wx/dateevt.h>
#include <wx/datectrl.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{

constexpr char Separator = '#';

wxString FromBound()
{
    return wxGetTranslation("Filter_From");
}

wxString ToBound()
{
    return wxGetTranslation("Filter_To");
}

// Gives an invalid date, meaning an open bound, for an empty text, the placeholder or anything
// that is not an ISO date.
wxDateTime ReadBound(const wxString& text, const wxString& missing)
{
    wxDateTime date;
    if (text.empty() || text == missing || !date.ParseISODate(text))
        return {};
    return date;
}

} // namespace

// Two open bounds give an empty text, which means no filter. With only a start of 1 March 2026 the
// text is 2026-03-01, the separator and the translated placeholder for the end.
wxString JoinDateFilter(const wxDateTime& from, const wxDateTime& to)
{
    if (!from.IsValid() && !to.IsValid())
        return {};
    return (from.IsValid() ? from.FormatISODate() : FromBound()) + Separator +
           (to.IsValid() ? to.FormatISODate() : ToBound());
}

std::pair<wxDateTime, wxDateTime> SplitDateFilter(const wxString& text)
{
    if (!text.Contains(Separator))
        return {};
    return {ReadBound(text.BeforeFirst(Separator), FromBound()), ReadBound(text.AfterFirst(Separator), ToBound())};
}

struct CZqListFilterFields::Field
{
    enumZqListCtrlFilterTypes type = ZqListFilter_None;
    wxWindow* window = nullptr;
    wxTextCtrl* text = nullptr;
    wxChoice* choice = nullptr;
    wxDatePickerCtrl* from = nullptr;
    wxDatePickerCtrl* to = nullptr;

    // The parent window would keep the control until it goes itself, so dropping a field has to
    // destroy its window.
    ~Field()
    {
        if (window)
            window->Destroy();
    }

    /// What a picker needs to show a date whole. An entry squeezed below it cuts the date, or below its own
    /// borders has GTK complain of a negative width, so a date range never gives either picker less.
    wxSize pickerSize;

    // With pickers that need 110 each, a cell 220 wide holds them side by side and one 219 wide
    // puts them above each other, which doubles the height. Height() and Place() both ask here, so
    // they agree on the layout.
    bool Stacks(int width) const { return from && width < 2 * pickerSize.x; }

    int MinWidth() const { return from ? pickerSize.x : 0; }

    int Height(int width) const
    {
        if (from)
            return (Stacks(width) ? 2 : 1) * pickerSize.y;
        return window->GetBestSize().y;
    }

    void Place(const wxRect& cell)
    {
        if (from)
        {
            // The cast holds because `from` is set only by MakeDateRange(), which gives the panel
            // a wxBoxSizer.
            auto* sizer = static_cast<wxBoxSizer*>(window->GetSizer());
            const int orientation = Stacks(cell.width) ? wxVERTICAL : wxHORIZONTAL;
            if (sizer->GetOrientation() != orientation)
            {
                sizer->SetOrientation(orientation);
                window->Layout();
            }
        }
        window->SetSize(
            wxRect(cell.GetPosition(), wxSize(cell.width, std::min(cell.height, Height(cell.width)))));
    }

    // Shows a filter without reporting it: ChangeValue(), SetSelection() and the pickers'
    // SetValue() send no change events, so m_edited is not called. An empty filter selects entry
    // 0, the blank one, and clears both dates.
    void Show(const wxString& filter)
    {
        if (text)
            text->ChangeValue(filter);
        if (choice)
        {
            // A choice that no row holds any more is still what the source filters by, so it stays in sight.
            int index = filter.empty() ? 0 : choice->FindString(filter, true);
            if (index == wxNOT_FOUND)
                index = choice->Append(filter);
            choice->SetSelection(index);
        }
        if (from)
        {
            const auto [fromDate, toDate] = SplitDateFilter(filter);
            from->SetValue(fromDate);
            to->SetValue(toDate);
        }
    }
};

CZqListFilterFields::CZqListFilterFields(wxWindow& parent, Edited edited, Choices choices)
    : m_parent(parent), m_edited(std::move(edited)), m_choices(std::move(choices))
{
}

CZqListFilterFields::~CZqListFilterFields() = default;

void CZqListFilterFields::Rebuild(const ZqListColumns& columns, const std::vector<int>& shown)
{
    std::map<int, std::unique_ptr<Field>> kept;
    for (int column : shown)
    {
        const ZqListColumnInfo& info = columns[column];
        if (info.filterType == ZqListFilter_None)
            continue;
        auto old = m_fields.find(column);
        // A field of the same type is reused, so a rebuild in the middle of typing does not
        // destroy the control that has the focus.
        std::unique_ptr<Field> field = old != m_fields.end() && old->second->type == info.filterType
                                           ? std::move(old->second)
                                           : MakeField(column, info);
        field->Show(info.filterText);
        kept[column] = std::move(field);
    }
    // Fields that were not moved over, because their column is hidden or has another filter type,
    // are destroyed with the old map.
    m_fields = std::move(kept);
}

std::unique_ptr<CZqListFilterFields::Field> CZqListFilterFields::MakeField(int column, const ZqListColumnInfo& info)
{
    auto field = std::make_unique<Field>();
    field->type = info.filterType;
    const wxString name = info.title + " filter";
    switch (info.filterType)
    {
    case ZqListFilter_Choice:
        field->choice = new wxChoice(&m_parent, wxID_ANY);
        field->choice->SetName(name);
        field->choice->Append(wxString());
        field->choice->Append(m_choices(column));
        field->choice->Bind(wxEVT_CHOICE, [this, column, choice = field->choice](wxCommandEvent&) {
            // Entry 0 is the blank one and stands for no filter. A choice is reported as exact,
            // typed text and dates are not.
            m_edited(column, choice->GetSelection() > 0 ? choice->GetStringSelection() : wxString(), true);
        });
        field->window = field->choice;
        break;
    case ZqListFilter_Date:
        MakeDateRange(*field, column, info);
        break;
    default:
        field->text = new wxTextCtrl(&m_parent, wxID_ANY);
        field->text->SetName(name);
        field->text->Bind(wxEVT_TEXT, [this, column, text = field->text](wxCommandEvent&) {
            m_edited(column, text->GetValue(), false);
        });
        field->window = field->text;
        break;
    }
    return field;
}

void CZqListFilterFields::MakeDateRange(Field& field, int column, const ZqListColumnInfo& info)
{
    auto* panel = new wxPanel(&m_parent, wxID_ANY);
    panel->SetName(info.title + " filter");
    constexpr long style = wxDP_DROPDOWN | wxDP_ALLOWNONE | wxDP_SHOWCENTURY;
    field.from = new wxDatePickerCtrl(panel, wxID_ANY, wxDefaultDateTime, {}, wxDefaultSize, style);
    field.to = new wxDatePickerCtrl(panel, wxID_ANY, wxDefaultDateTime, {}, wxDefaultSize, style);
    // A picker asks only for its button while it shows no date, so it is measured showing a wide one (before it
    // reports its changes; showing the filter sets the dates that it holds).
    field.from->SetValue(wxDateTime(28, wxDateTime::Dec, 2026));
    field.pickerSize = field.from->GetBestSize();
    field.from->SetMinSize(field.pickerSize);
    field.to->SetMinSize(field.pickerSize);
    field.from->SetName(info.title + " from");
    field.to->SetName(info.title + " to");
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions share the width evenly, so each picker has its full size once the cell is
    // twice as wide as one.
    sizer->Add(field.from, 1, wxEXPAND);
    sizer->Add(field.to, 1, wxEXPAND);
    panel->SetSizer(sizer);
    // Either picker reports the whole range, since the source gets both bounds as one text.
    const auto changed = [this, column, from = field.from, to = field.to](wxDateEvent&) {
        m_edited(column, JoinDateFilter(from->GetValue(), to->GetValue()), false);
    };
    field.from->Bind(wxEVT_DATE_CHANGED, changed);
    field.to->Bind(wxEVT_DATE_CHANGED, changed);
    field.window = panel;
}

int CZqListFilterFields::MinWidth(int column) const
{
    const auto field = m_fields.find(column);
    return field == m_fields.end() ? 0 : field->second->MinWidth();
}

// The height depends on the width, as a narrow date range stacks. A column without a field needs
// none.
int CZqListFilterFields::Height(int column, int width) const
{
    const auto field = m_fields.find(column);
    return field == m_fields.end() ? 0 : field->second->Height(width);
}

void CZqListFilterFields::Place(int column, const wxRect& cell)
{
    const auto field = m_fields.find(column);
    if (field != m_fields.end())
        field->second->Place(cell);
}

// Only empties what is shown; telling the source is left to the caller, as
// CZqListCtrl::ClearFilters() does.
void CZqListFilterFields::Clear()
{
    for (const auto& [column, field] : m_fields)
        field->Show(wxString());
}

void CZqListFilterFields::RefreshChoices()
{
    for (const auto& [column, field] : m_fields)
    {
        if (!field->choice)
            continue;
        // The choice is remembered before Set() replaces the entries and loses the selection.
        // Show() then selects it again, and appends it if the new entries lack it.
        const wxString chosen = field->choice->GetSelection() > 0 ? field->choice->GetStringSelection() : "";
        wxArrayString entries = m_choices(column);
        entries.Insert(wxString(), 0);
        field->choice->Set(entries);
        field->Show(chosen);
    }
}

wxWindow* CZqListFilterFields::GetField(int column) const
{
    const auto field = m_fields.find(column);
    return field == m_fields.end() ? nullptr : field->second->window;
}
