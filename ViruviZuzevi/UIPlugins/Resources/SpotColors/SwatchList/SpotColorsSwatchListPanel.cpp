/*
 * Shows one group's swatches as rows of a report list and passes selection and commands on to the
 * owner page and the flow objects. SetData() and ReloadGroup() move the swatches into m_swatches,
 * which owns them, while each row carries only the raw address of its record, so rows must leave
 * the list before their records are freed. Rows go in with name and image, and CompleteRow() adds
 * converted colours and formatted values later from the profiles chosen by SetICCProfiles(). The
 * columns are arranged in m_columns, and a changed arrangement reaches the screen through
 * RecreateList() and the manager through StoreLayout().
 */
#include "UIPlugins/Resources/SpotColors/SwatchList/SpotColorsSwatchListPanel.h"

#include "UIPlugins/Resources/SpotColors/Clipboard/SpotColorsDataObject.h"
#include "UIPlugins/Resources/SpotColors/SwatchList/OptimizerHandOff.h"
#include "controls/ReportList/ListConstants.h"
#include "controls/ReportList/ProfilesListCtrl.h"
#include "controls/ReportList/ProfilesQelListMainWindow.h"
#include "util/Modal.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/PreferencesManager.h>
#include <orvane/appdata/ResourceService.h>
#include <orvane/appdata/Themer.h>
#include <orvane/ui/ScrollBars.h>

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{

// The image list is created with this size, and the blank that replaces a missing picture uses it
// too, so the pictures named in AddImages() have to match it.
constexpr int ImageWidth = 28;
constexpr int ImageHeight = 20;
constexpr auto CustomRedName = "Custom Red";
constexpr size_t ProcessCount = 4;
// Sizes the percentage array in ColorantText() and caps the letters found by Texts(), so the loop
// over the letters can't run past the array.
constexpr size_t MostColorants = 8;

/// The images of the patch column, in this order.
enum PatchIcon
{
    // The values are positions in the image list, so this order and the file order in AddImages()
    // must change together.
    LabIcon,
    ClearTonerIcon,
    LockedClearTonerIcon
};

void AddImages(wxImageList& images)
{
    for (const char* name :
         {"spot_lab_28x20.png", "spot_cleartoner_28x20.png", "spot_cleartoner_lock_28x20.png"})
    {
        // A missing picture keeps its place, or the others would stand for the wrong rows.
        const wxBitmap picture = GetBitmapResource(name);
        images.Add(picture.IsOk() ? picture : wxBitmap(ImageWidth, ImageHeight));
    }
}

constexpr int SpecialityAddColorId = 301;

// wxMenu::Enable() asserts on an id that the menu doesn't hold, and the row menu holds different
// entries for each kind of group, so the entry is looked up first.
void EnableIf(wxMenu& menu, int id, bool enable)
{
    if (menu.FindItem(id))
        menu.Enable(id, enable);
}

/// The caption of the one message of a column drag, as the operator has always seen it.
constexpr auto CannotRemoveCaption = "VYR5";

} // namespace

// Commands that reach the panel as events of their own, beside the menu ids: BindEvents() ties
// them to OnSwatchDelete() and OnSwatchPrint().
wxDEFINE_EVENT(wxEVT_SPOTCOLORSWATCHDELETE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SPOTCOLORSWATCHPRINT, wxCommandEvent);

SpotColorsSwatchListPanel::SpotColorsSwatchListPanel(wxWindow* parent, SwatchListOwner& owner,
                                                     bool speciality)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_owner(owner), m_speciality(speciality)
{
    // The keys raise the same menu commands as the pop-up entries, so the handlers bound for these
    // ids serve both. A key works without the menu having been built, so a greyed entry doesn't
    // stop it and the handlers check for themselves.
    const wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'C', wxID_COPY},
                                       {wxACCEL_CTRL, 'V', wxID_PASTE},
                                       {wxACCEL_CTRL, 'X', wxID_CUT},
                                       {wxACCEL_NORMAL, WXK_DELETE, wxID_DELETE}};
    SetAcceleratorTable(wxAcceleratorTable(std::size(keys), keys));
    SetDefaultColumnInfo();
    CreateDefaultView();
    // Bound last: events sent while the list is being built find no handler of this panel.
    BindEvents();
}

SpotColorsSwatchListPanel::~SpotColorsSwatchListPanel()
{
    ReleaseICCProfiles();
    // The list only borrows the image list set in CreateDefaultView(), so the panel frees it here.
    delete m_images;
}

void SpotColorsSwatchListPanel::CreateDefaultView()
{
    const Theme& theme = GetTheme();
    SetForegroundColour(theme.text);
    const auto header = ProfilesCZqListCtrlHeaderInfo::Standard();
    m_list =
        new ProfilesListCtrl(this, ListId, &header, nullptr, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_HRULES | wxLC_EDIT_LABELS | wxBORDER_NONE | wxCLIP_CHILDREN);
    // Called by the list for rows marked with SetItemIncomplete(). It passes the row's item data,
    // which is the address of the stSwatch that InsertItemInList() put there.
    m_list->SetItemCompleter(
        [this](long, wxUIntPtr data, std::vector<wxListItem>& cells) { CompleteRow(data, cells); });
    m_images = new wxImageList(ImageWidth, ImageHeight);
    AddImages(*m_images);
    m_list->SetImageList(m_images, wxIMAGE_LIST_SMALL);
    m_list->SetBackgroundColour(theme.background);
    m_list->SetHighlightOutofFocusColor(theme.unfocusedSelection, theme.unfocusedSelectedText);
    // Its columns are often wider than the pane: the bar says so.
    KeepScrollBarsInSight(*m_list->GetMainWnd());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, wxSizerFlags(1).Expand());
    SetSizerAndFit(sizer);
    // The window owns its drop target. The second callback is asked at the time of a drag, so the
    // target can tell a drag that began in this list from one that comes from elsewhere.
    m_list->SetDropTarget(
        new SpotColorsDropTarget(SpotColorFormat::Swatch, [this](wxCoord x, wxCoord y, wxDragResult suggested,
                                                                 std::optional<long> row) {
            return m_dragDrop.OnDropInSwatchList(x, y, suggested, row);
        },
        [this] { return m_dragDrop.IsDragging(); }));
}

wxString SpotColorsSwatchListPanel::Caption() const
{
    return m_speciality ? _("Specialty Colors") : _("Spot Colors");
}

void SpotColorsSwatchListPanel::SetDefaultColumnInfo()
{
    m_columns.SetDefaults(m_manager && m_manager->IsPressRGBSupport());
}

// The defaults are set before the stored layout is loaded, because they depend on the manager's
// press RGB support. Normal and specialty lists keep their layouts under separate keys. A null
// manager leaves the defaults in place, and the list is rebuilt either way.
void SpotColorsSwatchListPanel::SetSpotColorMgrPtr(SpotColorsManager* manager)
{
    m_manager = manager;
    SetDefaultColumnInfo();
    if (manager)
    {
        std::vector<SCColumnInfo> stored;
        manager->GetDisplayColumnInfo(m_speciality ? "SpecialToners/" : "SpotColors/", stored);
        m_columns.Load(std::move(stored));
    }
    RecreateList();
}

// Renames the colorant columns to the colour mode of the selected output profile and stores the
// layout at once when a name changed. Specialty lists, and a panel without a manager, keep their
// titles.
bool SpotColorsSwatchListPanel::HandleColorantColumnMismatch()
{
    if (m_speciality || !m_manager)
        return false;
    const wxString mode = m_manager->GetLoclColorMode(m_owner.GetCurrentSelectedOutputProfileColorMode());
    if (!m_columns.RenameColorants(mode))
        return false;
    StoreLayout();
    return true;
}

void SpotColorsSwatchListPanel::StoreLayout()
{
    // The normal arrangement is what gets stored, even while the clear-toner view is on, so the
    // reduced view never replaces the operator's own layout.
    if (m_manager)
        m_manager->SetDisplayColumnInfo(m_columns.Normal());
}

void SpotColorsSwatchListPanel::SetClearTonerView(bool on)
{
    // A repeated call with the same value must not rebuild the list, which would delete and insert
    // every row again.
    if (on == m_columns.IsClearTonerView())
        return;
    m_columns.SetClearTonerView(on);
    RecreateList();
}

void SpotColorsSwatchListPanel::GetDisplayColumnInfo(std::vector<SCColumnInfo>& columns) const
{
    // Reads titles and widths from the control itself, so widths that the operator has just
    // dragged are included. The entries are appended and the vector isn't emptied first;
    // GetNonClearTonerColumnInfo() clears it for that reason.
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
    {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        m_list->GetColumn(column, item);
        columns.push_back({item.GetText(), m_list->GetColumnWidth(column), 0});
    }
}

void SpotColorsSwatchListPanel::GetNonClearTonerColumnInfo(std::vector<SCColumnInfo>& columns) const
{
    if (!m_columns.IsClearTonerView())
    {
        columns.clear();
        GetDisplayColumnInfo(columns);
        return;
    }
    // In the clear-toner view the control shows the reduced columns, so the answer has to come
    // from the saved normal arrangement instead.
    columns = m_columns.Normal();
}

// Takes over the swatches: after the call the panel owns them and the caller must not free them.
// If the list already shows the same names in the same order, KeepRows() updates the records in
// place, otherwise everything is built anew.
void SpotColorsSwatchListPanel::SetData(std::vector<stSwatch*>& swatches, bool substituteGroup)
{
    if (KeepRows(swatches, substituteGroup))
        return;
    ClearData();
    m_swatches.reserve(swatches.size());
    for (stSwatch* swatch : swatches)
    {
        if (swatch)
            m_swatches.emplace_back(swatch);
    }
    // The pointers now belong to m_swatches; emptying the caller's vector keeps them from having
    // two owners.
    swatches.clear();
    // Set before any row is inserted, because PatchImage() picks the square or round image by it.
    m_substituteGroup = substituteGroup;
    SetICCProfiles();
    if (HandleColorantColumnMismatch())
    {
        // RecreateList() inserts the rows itself, so falling through to InsertRows() would show
        // each of them twice.
        RecreateList();
        return;
    }
    InsertRows();
}

// The same colours under another output profile: the rows stay, take the new values and are completed
// again as they come into view, with no row selected but the first, which a refill then selects. The panels
// beside the list keep their arrangement, and only their values change.
bool SpotColorsSwatchListPanel::KeepRows(std::vector<stSwatch*>& swatches, bool substituteGroup)
{
    // Nothing is changed until these checks pass: same kind of group, same count, and a list that
    // holds one item per record. An empty set goes the ordinary way, since the code below relies
    // on row 0.
    if (substituteGroup != m_substituteGroup || swatches.size() != m_swatches.size() ||
        std::ssize(m_swatches) != m_list->GetItemCount() || swatches.empty())
        return false;
    for (size_t row = 0; row < swatches.size(); ++row)
    {
        // Names must agree in order, and each item must still point at the record of the same
        // index, otherwise values would land in the wrong row. A null entry also ends the attempt.
        if (!swatches[row] || swatches[row]->name != m_swatches[row]->name ||
            m_list->GetItemData(static_cast<long>(row)) != reinterpret_cast<wxUIntPtr>(m_swatches[row].get()))
            return false;
    }
    SetICCProfiles();
    if (HandleColorantColumnMismatch())
        return false;
    // The values are moved into the existing records rather than the records being replaced, so
    // the addresses held by the list items stay valid. The emptied incoming objects then go back
    // to the manager.
    for (size_t row = 0; row < swatches.size(); ++row)
        *m_swatches[row] = std::move(*swatches[row]);
    if (m_manager)
        m_manager->ReleaseAllColorSwatches(swatches);
    // GetNextItem() searches after the row it is given, so starting at 0 skips the first row and
    // its selection survives.
    for (long row = m_list->GetNextItem(0, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        m_list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    if (m_list->GetItemState(0, wxLIST_STATE_SELECTED))
        m_list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    // -1 stands for all rows: each is completed again from the new values.
    m_list->SetItemIncomplete(-1);
    return true;
}

void SpotColorsSwatchListPanel::ClearData()
{
    // The items go first because they hold addresses into m_swatches, and a row completed or read
    // after the records were freed would follow a dead pointer.
    m_list->DeleteAllItems();
    m_swatches.clear();
    ReleaseICCProfiles();
    OnSwatchSelected(nullptr);
    Layout();
    Refresh();
}

// Rebuilds columns and rows from m_columns and m_swatches; the records themselves aren't touched.
// The first selected row is noted by number and selected again at the end, while further selected
// rows lose their selection.
void SpotColorsSwatchListPanel::RecreateList()
{
    const wxBusyCursor busy;
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    m_list->Freeze();
    m_list->DeleteAllItems();
    m_list->DeleteAllColumns();
    SetICCProfiles();
    // Runs before the columns are inserted, so renamed titles are picked up by the loop below and
    // the result needs no attention here.
    HandleColorantColumnMismatch();
    m_kinds.clear();
    for (const SCColumnInfo& column : m_columns.Displayed())
    {
        m_list->InsertColumn(m_list->GetColumnCount(), column.name, column.format,
                             m_columns.Width(column.name));
        // The kinds are kept in step with the displayed columns, so that filling a long group
        // doesn't work out each column's kind from its name for every row.
        m_kinds.push_back(m_columns.KindOf(column.name));
    }
    InsertRows();
    m_list->Thaw();
    // The number may no longer exist in the rebuilt list, and -1 means that nothing was selected.
    if (selected >= 0 && selected < m_list->GetItemCount())
    {
        m_list->SetItemState(selected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        m_list->SetItemState(selected, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    }
}

void SpotColorsSwatchListPanel::FitUnstoredColumns()
{
    // Before the first layout the client area can be almost nothing, so the default width, scaled
    // to the display, is the least room assumed.
    const int room = std::max(m_list->GetClientSize().x, FromDIP(SwatchColumns::DefaultWidth));
    for (int col = 0; col < m_list->GetColumnCount(); ++col)
    {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        m_list->GetColumn(col, item);
        // A positive width was stored or already worked out, and it wins over a fitted one.
        if (m_columns.Width(item.GetText()) > 0)
            continue;
        const int width = m_list->GetFirstLayoutWidth(col, room);
        m_list->SetColumnWidth(col, width);
        // Until a group with colours is shown, the title alone decides, and only for now.
        if (m_list->GetItemCount() > 0)
            m_columns.SaveWidth(item.GetText(), width);
    }
}

void SpotColorsSwatchListPanel::InsertRows()
{
    m_list->Freeze();
    for (size_t row = 0; row < m_swatches.size(); ++row)
        InsertItemInList(static_cast<long>(row), m_swatches[row].get());
    FitUnstoredColumns();
    m_list->Thaw();
}

// Chooses the monitor and output profiles that the conversions use, and drops the cached row
// texts. It runs before rows are inserted so that they are completed with the current profiles.
// Specialty lists and a panel without a manager are left with no profiles.
void SpotColorsSwatchListPanel::SetICCProfiles()
{
    ReleaseICCProfiles();
    m_texts.reset();
    if (m_speciality || !m_manager)
        return;
    const wxString monitorPath = CurrentPreferences().monitorProfilePath;
    // Opening a profile is repeated only when the monitor path changed or the last attempt gave
    // nothing, so a failed open is tried again on the next call.
    if (monitorPath != m_monitorPath || !m_openedMonitor)
    {
        m_monitorPath = monitorPath;
        m_openedMonitor.reset(LmICC_getInstanceFromUTF8(monitorPath.utf8_string().c_str()));
    }
    m_monitorProfile = m_openedMonitor.get();

    const wxString path = m_owner.GetExportedOutputProfilePath(m_outputProfileId);
    // The files that the page has let go of are gone, and so are their profiles here.
    std::erase_if(m_openedOutputs,
                  [&](const auto& opened) { return opened.first != path && !wxFileExists(opened.first); });
    // With no exported profile m_outputProfile stays null, and GetSwatchRGBColor() then gives no
    // colour.
    if (path.empty())
        return;
    // Opened output profiles are kept by path, so switching back to an earlier one doesn't open it
    // again. A new entry starts null and is filled below; if opening fails it stays null and is
    // retried next time.
    LmICCInstancePtr& output = m_openedOutputs[path];
    if (!output)
        output.reset(LmICC_getInstanceFromUTF8(path.utf8_string().c_str()));
    m_outputProfile = output.get();
}

// Forgets only which profiles are in use. The opened instances stay in m_openedMonitor and
// m_openedOutputs, so the next SetICCProfiles() can take them up again.
void SpotColorsSwatchListPanel::ReleaseICCProfiles()
{
    m_monitorProfile = nullptr;
    m_outputProfile = nullptr;
}

// The first matching case decides: specialty list, clear-toner view, custom red group, then the
// ordinary spot or substitute image. The lock marks the built-in specialty swatch, the clear toner
// or the custom red, the same rows for which SelectedSwatchHasNoMenu() withholds the menu.
int SpotColorsSwatchListPanel::PatchImage(const stSwatch& swatch) const
{
    if (m_speciality)
    {
        const bool builtIn =
            m_manager && m_group && m_manager->IsDefaultSwatchForSpecialColor(m_group->id, swatch.name);
        return builtIn ? ListImage::LockedSwatch : ListImage::RoundSwatch;
    }
    if (m_columns.IsClearTonerView())
        return swatch.name == ClearTonerName ? LockedClearTonerIcon : ClearTonerIcon;
    if (m_customRed)
        return swatch.name == CustomRedName ? LockedClearTonerIcon : ClearTonerIcon;
    return m_substituteGroup ? ListImage::SquareSwatch : ListImage::RoundSwatch;
}

// An invalid colour means that none could be found; CompleteRow() then leaves the patch cell as it
// is. Specialty swatches share the one colour of their group, and with press RGB support the
// colour comes from the swatch's original Lab value instead of its colorants.
wxColour SpotColorsSwatchListPanel::PatchColour(const stSwatch& swatch) const
{
    if (m_speciality)
    {
        wxColour colour;
        if (m_manager && m_group && m_manager->GetSpecialityTonerRGBColor(m_group->id, colour))
            return colour;
        return {};
    }
    if (m_manager && m_manager->IsPressRGBSupport())
    {
        const auto lab = Lab16::Decode(swatch);
        return m_owner.GetLabOriginalColor(lab.data());
    }
    return GetSwatchRGBColor(swatch);
}

wxColour SpotColorsSwatchListPanel::GetSwatchRGBColor(const stSwatch& swatch) const
{
    // Both profiles are required even for the plain conversion further down, so without an output
    // profile the patch stays uncoloured.
    if (!m_monitorProfile || !m_outputProfile)
        return {};
    const NClr colorants = NClr::Of(swatch);
    // Monitor compensation converts all colorants through the two profiles. Without it only the
    // first four values count, as plain CMYK.
    if (m_owner.IsMonitorCompensation())
        return m_owner.GetICCConvertedColorForMC(colorants, m_monitorProfile, m_outputProfile);
    return CMYKClr{swatch.cmyk[0], swatch.cmyk[1], swatch.cmyk[2], swatch.cmyk[3]}.GetRGBClr();
}

const SpotColorsSwatchListPanel::RowTexts& SpotColorsSwatchListPanel::Texts()
{
    // The same for every row under one output profile, so they are found once for all its rows.
    const wxString mode = m_owner.GetCurrentSelectedOutputProfileColorMode();
    // The cached texts hold only for the mode and output profile they were made for.
    // SetICCProfiles() drops them too, so a returned reference must not be kept across that call.
    if (m_texts && m_texts->mode == mode && m_texts->outputId == m_outputProfileId)
        return *m_texts;
    RowTexts texts{.mode = mode, .outputId = m_outputProfileId, .letters = {}, .labSeparator = _(", ")};
    const stProfile* output = m_manager ? m_manager->GetOutputProfileFromID(m_outputProfileId) : nullptr;
    const size_t count = std::min<size_t>(mode.length(), MostColorants);
    for (size_t k = 0; k < count; ++k)
    {
        wxString letter;
        // The first four letters come from the mode string itself. Later ones are asked of the
        // output profile, whose colorants count from 1: k = 4 asks for colorant 5. Without a
        // profile an empty name is looked up.
        if (k < ProcessCount)
            letter = SCUtility::GetColorantLocl(wxString(mode[k]));
        else if (m_manager)
            letter = m_manager->GetLoclColorant(output ? output->GetColorant(k + 1) : wxString());
        texts.letters.push_back(letter);
    }
    return m_texts.emplace(std::move(texts));
}

// Builds text such as "<10 C, 20 M>". For 10 and 20 with the letters C and M the loop leaves "<10
// C, 20 M, "; trimming takes the space, RemoveLast() the comma, and the bracket closes it. With no
// letters only "<" is there, so nothing is removed and the result is "<>".
wxString SpotColorsSwatchListPanel::ColorantText(const stSwatch& swatch)
{
    float percentages[MostColorants];
    NClr::Convert255to100(NClr::Of(swatch), percentages);
    const std::vector<wxString>& letters = Texts().letters;
    wxString text = "<";
    for (size_t k = 0; k < letters.size(); ++k)
        text << VyrHelper::FormatFloatUpToTwoDigits(percentages[k]) << ' ' << letters[k] << ", ";
    text.Trim(true).Trim(false);
    if (text.length() > 1)
        text.RemoveLast();
    return text + ">";
}

wxString SpotColorsSwatchListPanel::LabText(const float* lab)
{
    const wxString& separator = Texts().labSeparator;
    return VyrHelper::FormatFloatUpToTwoDigits(lab[0]) + separator +
           VyrHelper::FormatFloatUpToTwoDigits(lab[1]) + separator +
           VyrHelper::FormatFloatUpToTwoDigits(lab[2]);
}

SwatchColumnKind SpotColorsSwatchListPanel::KindOfColumn(size_t column) const
{
    const std::vector<SCColumnInfo>& columns = m_columns.Displayed();
    // m_kinds is trusted only while it has one entry per displayed column. Between a change of
    // m_columns and the rebuild the counts can differ, and then the kind is found from the name.
    // In the first case the caller must pass a column within range.
    if (m_kinds.size() == columns.size())
        return m_kinds[column];
    return column < columns.size() ? m_columns.KindOf(columns[column].name) : SwatchColumnKind::Unknown;
}

// A row is inserted with its record, name and image; the values that take a conversion or formatting are
// filled in by CompleteRow() when the row is first drawn or read, so a long group shows at once.
void SpotColorsSwatchListPanel::InsertItemInList(long row, const stSwatch* swatch)
{
    if (!swatch)
        return;
    std::vector<wxListItem> cells;
    const size_t count = std::min(m_columns.Displayed().size(), SwatchColumns::MostColumns);
    // Turns false as soon as one column needs a conversion or formatting. A row that shows nothing
    // of that sort is never marked incomplete and so isn't completed later.
    bool complete = true;
    for (size_t column = 0; column < count; ++column)
    {
        wxListItem cell;
        cell.SetId(row);
        cell.SetColumn(static_cast<int>(column));
        switch (KindOfColumn(column))
        {
        case SwatchColumnKind::Patch:
            cell.SetImage(PatchImage(*swatch));
            complete = false;
            break;
        case SwatchColumnKind::Name:
            cell.SetText(swatch->name);
            break;
        case SwatchColumnKind::Colorants:
        case SwatchColumnKind::LabOriginal:
        case SwatchColumnKind::LabConverted:
            complete = false;
            break;
        case SwatchColumnKind::Unknown:
            break;
        }
        // The record hangs on the first cell, whatever the first column shows.
        if (column == 0)
            cell.SetData(const_cast<stSwatch*>(swatch));
        // Every column gets a cell, even an empty or unknown one, so the number of cells handed to
        // InsertItem() matches the columns.
        cells.push_back(cell);
    }
    if (cells.empty())
        return;
    const long inserted = m_list->InsertItem(static_cast<long>(cells.size()), cells.data());
    if (!complete && inserted >= 0)
        m_list->SetItemIncomplete(inserted);
}

// Fills the cells that InsertItemInList() left open, from the record alone. Only cells with a new
// value are added to the list's vector: a `continue` in the switch skips the push at the end of
// the loop, so that cell keeps what it had.
void SpotColorsSwatchListPanel::CompleteRow(wxUIntPtr data, std::vector<wxListItem>& cells)
{
    const auto* swatch = reinterpret_cast<const stSwatch*>(data);
    if (!swatch)
        return;
    const size_t count = std::min(m_columns.Displayed().size(), SwatchColumns::MostColumns);
    for (size_t column = 0; column < count; ++column)
    {
        wxListItem cell;
        cell.SetColumn(static_cast<int>(column));
        switch (KindOfColumn(column))
        {
        case SwatchColumnKind::Patch:
        {
            const wxColour colour = PatchColour(*swatch);
            if (!colour.IsOk())
                continue;
            cell.SetTextColour(colour);
            break;
        }
        case SwatchColumnKind::Colorants:
            cell.SetText(ColorantText(*swatch));
            break;
        case SwatchColumnKind::LabOriginal:
            // The decoded array is a temporary that lives until the end of this statement, long
            // enough for LabText() to build its string from it.
            cell.SetText(LabText(Lab16::Decode(*swatch).data()));
            break;
        case SwatchColumnKind::LabConverted:
        {
            // Has no values until the conversion succeeds, so on failure it isn't read and the
            // cell stays empty.
            float lab[3];
            if (!m_owner.GetNColorLABConvertedValue(m_outputProfile, NClr::Of(*swatch), lab))
                continue;
            cell.SetText(LabText(lab));
            break;
        }
        case SwatchColumnKind::Name:
        case SwatchColumnKind::Unknown:
            continue;
        }
        cells.push_back(cell);
    }
}

// With several rows selected this is the topmost one. The record still belongs to m_swatches, so
// the pointer is good only until its row is deleted or the group is reloaded.
stSwatch* SpotColorsSwatchListPanel::GetSelectedSwatch() const
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? nullptr : reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
}

std::vector<stSwatch*> SpotColorsSwatchListPanel::GetSelectedSwatches() const
{
    std::vector<stSwatch*> selected;
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        // A row without a record is left out, so the result can be shorter than the selection;
        // OnSwatchPrint() compares the two counts for that reason.
        if (auto* swatch = reinterpret_cast<stSwatch*>(m_list->GetItemData(row)))
            selected.push_back(swatch);
    }
    return selected;
}

void SpotColorsSwatchListPanel::GetAllSwatchesNames(wxArrayString& names) const
{
    names.clear();
    names.reserve(m_swatches.size());
    for (const auto& swatch : m_swatches)
        names.push_back(swatch->name);
}

// Makes one row the only selected and focused one. The number is clamped, so callers may pass a
// row that has just gone: row 4 in a list of 4 becomes 3, and -1 becomes 0.
void SpotColorsSwatchListPanel::SelectIndexInList(long row)
{
    const long count = m_list->GetItemCount();
    if (count == 0)
    {
        // With no rows no selection event will come, so the owner is told directly that nothing is
        // selected.
        OnSwatchSelection();
        return;
    }
    row = std::clamp(row, 0L, count - 1);
    for (long other = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); other >= 0;
         other = m_list->GetNextItem(other, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        // The wanted row is spared, so if it was selected already it isn't deselected and selected
        // again.
        if (other != row)
            m_list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    }
    if (row > 0)
        m_list->EnsureVisible(row);
    m_list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_list->SetItemState(row, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

void SpotColorsSwatchListPanel::OnSwatchSelected(stSwatch* swatch)
{
    m_owner.OnSwatchSelected(swatch);
}

void SpotColorsSwatchListPanel::OnSwatchSelection()
{
    // The panels beside the list show a single swatch, so none or several selected rows count as
    // no swatch.
    if (m_list->GetSelectedItemCount() != 1)
    {
        OnSwatchSelected(nullptr);
        return;
    }
    // The list keeps its place: only the panels beside it change.
    if (stSwatch* swatch = GetSelectedSwatch())
    {
        OnSwatchSelected(swatch);
        Update();
    }
}

// The flag isn't used: GetSwatchRGBColor() asks the owner for the current setting when it
// converts. Here every row is marked to be completed again, and the selected swatch is shown anew.
void SpotColorsSwatchListPanel::ApplyMonitorCompensation(bool)
{
    SetICCProfiles();
    m_list->SetItemIncomplete(-1);
    OnSwatchSelection();
}

// Fetches the group from the manager again, for use after its contents changed, and selects a row
// near the former place. The special orders for specialty and clear-toner swatches are applied
// before the rows are made, since list and m_swatches must agree by index.
void SpotColorsSwatchListPanel::ReloadGroup(long selectRow)
{
    ClearData();
    if (!m_manager || !m_group)
        return;
    std::vector<stSwatch*> swatches;
    m_manager->GetAllColorSwatches(m_outputProfileId, m_group->id, swatches);
    if (m_speciality)
        m_manager->ReArrangeSepcialTonerSwatches(m_group->id, swatches);
    else if (m_columns.IsClearTonerView())
        m_manager->ReArrangeClearTonerSwatches(swatches);
    for (stSwatch* swatch : swatches)
        m_swatches.emplace_back(swatch);
    SetICCProfiles();
    InsertRows();
    SelectIndexInList(selectRow);
    RefreshCountAndDate();
}

void SpotColorsSwatchListPanel::RefreshCountAndDate()
{
    m_owner.UpdateNoOfColors(m_list->GetItemCount());
    m_owner.UpdateModificationDate();
}

void SpotColorsSwatchListPanel::RefreshDate()
{
    m_owner.UpdateModificationDate();
}

// Gives -1 when the name column is hidden. The row menu then disables Rename.
int SpotColorsSwatchListPanel::NameColumn() const
{
    const std::vector<SCColumnInfo>& columns = m_columns.Displayed();
    for (size_t column = 0; column < columns.size(); ++column)
    {
        if (m_columns.KindOf(columns[column].name) == SwatchColumnKind::Name)
            return static_cast<int>(column);
    }
    return -1;
}

bool SpotColorsSwatchListPanel::IsFactoryGroup() const
{
    return m_group && m_group->IsLocked();
}

bool SpotColorsSwatchListPanel::IsSuperImpose() const
{
    return m_group && m_manager && m_manager->IsSuperImposeColorGroup(m_group);
}

// With ownName set, the selected swatch's present name counts as free, so an edit that leaves the
// name unchanged is accepted. The comparison is case-sensitive.
bool SpotColorsSwatchListPanel::IsUniqueColorName(const wxString& name, bool ownName) const
{
    if (ownName)
    {
        const stSwatch* selected = GetSelectedSwatch();
        if (selected && selected->name == name)
            return true;
    }
    return std::none_of(m_swatches.begin(), m_swatches.end(),
                        [&](const auto& swatch) { return swatch->name == name; });
}

// Returns the name itself if free, otherwise the first free numbered copy. "Red" becomes "Red copy
// 1". A name that already ends in a copy number counts on: for "Red copy 3" the prefix stays "Red
// copy ", 3 is found taken and "Red copy 4" is tried.
wxString SpotColorsSwatchListPanel::GetUniqueColorName(const wxString& name) const
{
    constexpr long LargestNumber = 32766;
    if (IsUniqueColorName(name, false))
        return name;
    wxString prefix = name + " copy ";
    long number = 1;
    const int copyAt = name.Find(" copy ");
    if (copyAt != wxNOT_FOUND)
    {
        long value = 0;
        // " copy " is six characters long, so this reads what follows it. Unless that is a whole
        // number above 0, the text counts as part of the name: "Red copy x" leads to "Red copy x
        // copy 1".
        if (name.Mid(copyAt + 6).ToLong(&value) && value > 0)
        {
            prefix = name.Left(copyAt + 6);
            number = value;
        }
    }
    bool shortForm = false;
    for (;;)
    {
        // Numbers past the limit start again at 1, so "Red copy 40000" goes on with "Red copy 1".
        if (number > LargestNumber)
            number = 1;
        wxString candidate = prefix + wxString::Format("%ld", number);
        // When the copy form grows too long, " copy " is given up for a plain space and a number,
        // starting at 1. The flag makes this switch happen only once; without it the number would
        // be set back to 1 on every pass.
        if (candidate.length() > LongestSwatchName && !shortForm)
        {
            shortForm = true;
            prefix = name + " ";
            number = 1;
            candidate = prefix + wxString::Format("%ld", number);
        }
        if (IsUniqueColorName(candidate, false))
            return candidate;
        ++number;
    }
}

wxString SpotColorsSwatchListPanel::CreateNewColorName(const wxString& base)
{
    // The counter moves on with every call, even if the name isn't used in the end, so successive
    // new colours get different numbers without a search. Only a name already in the list goes to
    // GetUniqueColorName().
    wxString name = base + wxString::Format(" %d", m_newNameCounter++);
    return IsUniqueColorName(name, false) ? name : GetUniqueColorName(name);
}

// The list's side of SwatchRows: the rows that a paste adds, a drag moves and a delete leaves.

void SpotColorsSwatchListPanel::InsertRows(long row, std::vector<std::unique_ptr<stSwatch>> records)
{
    SetICCProfiles();
    m_list->Freeze();
    // Each lands at the row in turn, so they end up in the reverse of their order.
    for (auto& record : records)
    {
        // The address is taken before the record is moved into m_swatches. It stays valid
        // afterwards, because only the owning pointer moves and not the swatch. For records X and
        // Y at row 3, Y ends at row 3 and X at row 4.
        stSwatch* inserted = record.get();
        m_swatches.insert(m_swatches.begin() + row, std::move(record));
        InsertItemInList(row, inserted);
    }
    m_list->Thaw();
}

// For a change of order or number already made in m_swatches: the records stay and only the list
// items are made again, so their indexes agree once more.
void SpotColorsSwatchListPanel::RebuildRows()
{
    m_list->DeleteAllItems();
    SetICCProfiles();
    InsertRows();
}

void SpotColorsSwatchListPanel::ShowRecord(long row)
{
    if (row < 0 || row >= std::ssize(m_swatches))
        return;
    // The item is replaced rather than marked incomplete, because completion leaves the name and
    // the image alone and an edit may have changed them.
    m_list->DeleteItem(row);
    SetICCProfiles();
    InsertItemInList(row, m_swatches[row].get());
    SelectIndexInList(row);
}

void SpotColorsSwatchListPanel::RowsArrived()
{
    m_owner.EnableDeleteBtn(true);
    m_owner.EnablePrintBtn(true);
}

void SpotColorsSwatchListPanel::NoRowsLeft()
{
    m_owner.EnableDeleteBtn(false);
    m_owner.EnablePrintBtn(false);
}

// Rows can't be dragged in the clear-toner view, whose order the manager sets, nor in read-only or
// locked groups.
bool SpotColorsSwatchListPanel::CanDragRows() const
{
    return !m_columns.IsClearTonerView() && !IsReadOnly() && !IsFactoryGroup();
}

// Called after the record has been moved in m_swatches, with `to` counted after the removal.
// Moving row 0 of A, B, C to 2 deletes A's item, inserts at 2 and gives B, C, A, which m_swatches
// must already hold.
void SpotColorsSwatchListPanel::ShowMovedRow(long from, long to)
{
    m_list->DeleteItem(from);
    SetICCProfiles();
    InsertItemInList(to, m_swatches[to].get());
    SelectIndexInList(to);
}

// What the operator does to the swatches of a list: each command goes to the flow that carries it out.

void SpotColorsSwatchListPanel::BindEvents()
{
    Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &SpotColorsSwatchListPanel::OnSwatchContextMenu, this, ListId);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &SpotColorsSwatchListPanel::OnColRightClick, this, ListId);
    Bind(wxEVT_LIST_EMPTY_RIGHT_CLICK, &SpotColorsSwatchListPanel::OnListEmptyRightClick, this);
    Bind(wxEVT_LIST_EMPTY_LEFT_CLICK, &SpotColorsSwatchListPanel::OnListEmptyLeftClick, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &SpotColorsSwatchListPanel::OnSwatchSelectionChanged, this, ListId);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &SpotColorsSwatchListPanel::OnSwatchSelectionChanged, this, ListId);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &SpotColorsSwatchListPanel::OnSwatchFocusChanged, this, ListId);
    Bind(
        wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { m_edit.EditSelected(); }, ListId);
    Bind(wxEVT_LIST_COL_END_DRAG, &SpotColorsSwatchListPanel::OnColEndResize, this, ListId);
    Bind(wxEVT_LIST_COL_CLICK, &SpotColorsSwatchListPanel::OnListColClick, this, ListId);
    // Label editing goes straight to the rename flow's own handlers, not through the panel.
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &SwatchRenameFlow::OnStartLabelEdit, &m_rename, ListId);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &SwatchRenameFlow::OnEndLabelEdit, &m_rename, ListId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnDelete, this, wxID_DELETE);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnMoveDown, this, MoveDownId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnMoveUp, this, MoveUpId);
    // Ties a menu id to a step that needs nothing from the event, so these flow calls need no
    // handler method each.
    const auto command = [this](int id, auto step) {
        Bind(
            wxEVT_MENU, [step](wxCommandEvent&) { step(); }, id);
    };
    command(DuplicateId, [this] { m_add.DuplicateSelected(); });
    command(RenameId, [this] { m_rename.StartRename(); });
    command(EditId, [this] { m_edit.EditSelected(); });
    command(RevertId, [this] { m_revert.Revert(); });
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchMenuOptimizerEdit, this, OptimizerId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnSwatchPrint, this, PrintId);
    // One handler takes the whole range of ids from the spot to the substitute command and tells
    // them apart by the event's id.
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnAddColor, this, AddSpotColorId, AddSubstituteColorId);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnColMenuClick, this, FirstColumnCommand, LastColumnCommand);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnCopy, this, wxID_COPY);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnCut, this, wxID_CUT);
    Bind(wxEVT_MENU, &SpotColorsSwatchListPanel::OnPaste, this, wxID_PASTE);
    Bind(wxEVT_UPDATE_UI, &SpotColorsSwatchListPanel::OnUpdateCopy, this, wxID_COPY);
    Bind(wxEVT_UPDATE_UI, &SpotColorsSwatchListPanel::OnUpdateCut, this, wxID_CUT);
    Bind(wxEVT_UPDATE_UI, &SpotColorsSwatchListPanel::OnUpdatePaste, this, wxID_PASTE);
    Bind(wxEVT_LIST_BEGIN_DRAG, &SpotColorsSwatchListPanel::OnBeginDragSwatch, this, ListId);
    Bind(wxEVT_SPOTCOLORSWATCHDELETE, &SpotColorsSwatchListPanel::OnSwatchDelete, this);
    Bind(wxEVT_SPOTCOLORSWATCHPRINT, &SpotColorsSwatchListPanel::OnSwatchPrint, this);
}

// Selecting many rows sends an event for each: the panels show the outcome once, when the last has come.
void SpotColorsSwatchListPanel::OnSwatchSelectionChanged(wxListEvent&)
{
    // The exchange returns the old flag: the first event of a burst schedules the showing, and the
    // others see true and leave.
    if (std::exchange(m_selectionShowPending, true))
        return;
    CallAfter([this] {
        // Cleared before the selection is shown, so that a change caused by the showing can
        // schedule another one.
        m_selectionShowPending = false;
        OnSwatchSelection();
    });
}

void SpotColorsSwatchListPanel::ShowSelectionNow()
{
    // Without Update(): the page is drawn once, with the list and the panels beside it as they now are. The
    // events of the change of selection come later and show the same again, which changes nothing.
    OnSwatchSelected(m_list->GetSelectedItemCount() == 1 ? GetSelectedSwatch() : nullptr);
}

// Follows the focus rather than the selection, so moving the focus shows the swatch it lands on.
// With two or more rows selected no single swatch is shown, as in OnSwatchSelection().
void SpotColorsSwatchListPanel::OnSwatchFocusChanged(wxListEvent& event)
{
    if (m_list->GetSelectedItemCount() >= 2)
    {
        OnSwatchSelected(nullptr);
        return;
    }
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    auto* swatch = row < 0 ? nullptr : reinterpret_cast<stSwatch*>(m_list->GetItemData(row));
    if (!swatch)
    {
        OnSwatchSelected(nullptr);
        return;
    }
    OnSwatchSelected(swatch);
    // An index below 0 names no row, so the owner isn't told that the list took the selection.
    if (event.GetIndex() >= 0)
        m_owner.SetSwatchListSelected();
    m_owner.setSwatchesSelected(row);
    Layout();
    Update();
}

// The commands of the rows, carried out by their flows

void SpotColorsSwatchListPanel::OnDelete(wxCommandEvent&)
{
    // The Delete key arrives here without passing the menu, so the manager is asked again whether
    // the group lets go of its first selected swatch.
    const stSwatch* first = GetSelectedSwatch();
    if (first && !IsReadOnly() && m_manager && m_manager->CanDeleteColorSwatch(m_group, first))
        DeleteSwatch(true);
}

void SpotColorsSwatchListPanel::OnSwatchDelete(wxCommandEvent&)
{
    if (!IsReadOnly())
        DeleteSwatch(true);
}

// Printing

void SpotColorsSwatchListPanel::OnSwatchPrint(wxCommandEvent&)
{
    const std::vector<stSwatch*> selected = GetSelectedSwatches();
    // Prints all of the selection or nothing: if a selected row has no record, the counts differ
    // and the request is dropped.
    if (selected.empty() || static_cast<int>(selected.size()) != m_list->GetSelectedItemCount())
        return;
    m_owner.OnSwatchPrint(selected);
}

// The pop-up menus of a swatch list: one for the rows, one for the empty area below them.

void SpotColorsSwatchListPanel::OnSwatchContextMenu(wxListEvent& event)
{
    m_list->SetFocus();
    // The order of the tests matters: SelectedSwatchHasNoMenu() uses m_manager and m_group without
    // checking them.
    if (!m_manager || !m_group || SelectedSwatchHasNoMenu())
        return;
    const long row = event.GetIndex();
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    const auto* swatch = reinterpret_cast<const stSwatch*>(m_list->GetItemData(row));

    const bool readOnly = IsReadOnly();
    const bool factory = IsFactoryGroup();
    const bool superimpose = IsSuperImpose();
    const bool pressRgb = m_manager->IsPressRGBSupport();
    const bool clearToner = m_speciality || m_columns.IsClearTonerView();
    const bool nameShown = NameColumn() >= 0;
    // Asked for the clicked row only. With several rows selected, NarrowMenuToSelection() decides
    // about Delete again for the whole selection.
    const bool canDelete = !readOnly && m_manager->CanDeleteColorSwatch(m_group, swatch);
    const int rows = m_list->GetItemCount();

    wxMenu menu;
    if (clearToner)
    {
        menu.Append(EditId, _("Edit Color..."))->Enable(!readOnly && m_owner.CanEditInDialog());
        menu.Append(wxID_DELETE, _("Delete"))->Enable(canDelete);
    }
    else
    {
        if (!pressRgb)
        {
            menu.Append(EditId, _("Edit Spot Color"))->Enable(!readOnly && m_owner.CanEditInDialog());
            if (OptimizerHandOff::IsOffered())
                menu.Append(OptimizerId, _("Spot Color Optimizer"))->Enable(!superimpose);
        }
        if (pressRgb || !m_substituteGroup)
            menu.Append(RenameId, _("Rename"))->Enable(!factory && !readOnly && nameShown);
        menu.Append(DuplicateId, _("Duplicate"))->Enable(!factory && !readOnly);
        menu.Append(wxID_DELETE, _("Delete"))->Enable(canDelete);
        if (!pressRgb && m_manager->IsPrintSpotColorSupported() && m_owner.CanPrint())
            menu.Append(PrintId, m_manager->GetPrintDisplayValue());
        menu.AppendSeparator();
        menu.Append(wxID_CUT, _("Cut"))->Enable(!readOnly && (superimpose || !factory));
        menu.Append(wxID_COPY, _("Copy"))->Enable(!readOnly);
        menu.AppendSeparator();
        menu.Append(MoveUpId, _("Move Up"))->Enable(!factory && !readOnly && row != 0);
        // The row is counted from 0, so the last one is rows - 1; in a list of one row both moves
        // are disabled.
        menu.Append(MoveDownId, _("Move Down"))->Enable(!factory && !readOnly && row != rows - 1);
        if (!pressRgb && factory)
        {
            menu.AppendSeparator();
            menu.Append(RevertId, _("Revert to Factory"))->Enable(!readOnly);
        }
        // A superimpose group may be locked, which disabled these entries above. Here they are
        // opened again for a writable one, and the return to factory values is closed. EnableIf()
        // is needed because the revert entry exists only for a locked group.
        if (!pressRgb && superimpose && !readOnly && !m_substituteGroup)
        {
            EnableIf(menu, RenameId, nameShown);
            EnableIf(menu, DuplicateId, true);
            EnableIf(menu, wxID_DELETE, true);
            EnableIf(menu, RevertId, false);
        }
    }

    // Comes after all other rules, so that nothing later can enable a single-row command again.
    if (m_list->GetSelectedItemCount() > 1)
        NarrowMenuToSelection(menu, readOnly, factory, superimpose);
    RunPopupMenu(*m_list, menu);
}

// True for the protected swatches: a built-in specialty colour, the clear toner in its view, or
// the custom red. It looks at the first selected row, and the caller has to make sure that manager
// and group exist.
bool SpotColorsSwatchListPanel::SelectedSwatchHasNoMenu() const
{
    const stSwatch* first = GetSelectedSwatch();
    if (!first)
        return false;
    if (m_speciality)
        return m_manager->IsDefaultSwatchForSpecialColor(m_group->id, first->name);
    if (m_columns.IsClearTonerView())
        return first->name == ClearTonerName;
    return m_customRed && first->name == CustomRedName;
}

void SpotColorsSwatchListPanel::NarrowMenuToSelection(wxMenu& menu, bool readOnly, bool factory,
                                                      bool superimpose) const
{
    // Clear toner can't be deleted, so in its view one such row in the selection disables Delete
    // for all. Commands not touched here, such as Copy, Cut and printing, stay as the menu set
    // them.
    const bool deletable = (superimpose || !factory) && !readOnly &&
                           !(m_columns.IsClearTonerView() && IsSelectedSwatchesContainClearToner());
    for (const int id : {int(DuplicateId), int(EditId), int(RenameId), int(MoveUpId), int(MoveDownId), int(RevertId)})
        EnableIf(menu, id, false);
    EnableIf(menu, wxID_DELETE, deletable);
}

bool SpotColorsSwatchListPanel::IsSelectedSwatchesContainClearToner() const
{
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        const auto* swatch = reinterpret_cast<const stSwatch*>(m_list->GetItemData(row));
        if (!swatch)
            return false;
        if (swatch->name == ClearTonerName)
            return true;
    }
    return false;
}

void SpotColorsSwatchListPanel::OnSwatchMenuOptimizerEdit(wxCommandEvent&)
{
    // The host journal notes the hand-off under the name of the suite's application that takes it.
    if (EditInOptimizer())
        AppsUtils::GetInstance()->ApplicationLaunched("Halvo Device Linker", true);
}

// Collects the selected row numbers, counted from 0, and hands them over with the group's
// description as its name. Returns true only if the optimizer was started, which decides whether
// the journal entry is made.
bool SpotColorsSwatchListPanel::EditInOptimizer()
{
    if (!m_group)
        return false;
    std::vector<long> rows;
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    // A mismatch means that the walk didn't find the whole selection, and a partial one isn't
    // handed over.
    if (std::ssize(rows) != m_list->GetSelectedItemCount())
        return false;
    // The page leaves through the callback rather than before the call, because Launch() first
    // checks that there is something to hand over and an optimizer to take it. If either is
    // lacking, the page stays usable.
    return OptimizerHandOff::Launch(
        {m_owner.ServerKey(), m_owner.GetCurrentSelectedOutputProfileID(), m_group->description, std::move(rows)},
        [this] { m_owner.LeaveForOtherApplication(); });
}

void SpotColorsSwatchListPanel::OnListEmptyRightClick(wxListEvent&)
{
    if (!m_manager || m_manager->GetState() != FeatureManagerAbstract::Ready)
        return;
    const bool readOnly = IsReadOnly();
    // Substitute and ordinary spot colours don't mix: the clipboard must come from the same kind
    // of group as this one. A locked group takes a paste only if it is a superimpose group.
    const bool canPaste = !readOnly && m_group && ClipboardOffers(SpotColorFormat::Swatch) &&
                          (IsSuperImpose() || !IsFactoryGroup()) &&
                          m_clipboard.CopiedFromSubstitute() == m_substituteGroup;
    const bool canAdd = !readOnly && m_group && !IsFactoryGroup() && m_owner.CanAddColor();

    wxMenu menu;
    if (m_speciality)
    {
        menu.Append(SpecialityAddColorId, _("Add Color"))->Enable(canAdd);
    }
    else
    {
        const int addId = m_substituteGroup ? AddSubstituteColorId : AddSpotColorId;
        // A superimpose group accepts new spot colours even when locked, so the test for a factory
        // group that is part of canAdd is left out for it.
        const bool add = !m_substituteGroup && IsSuperImpose() ? !readOnly && m_owner.CanAddColor() : canAdd;
        menu.Append(addId, _("Add Color"))->Enable(add);
        menu.AppendSeparator();
        menu.Append(wxID_PASTE, _("Paste"))->Enable(canPaste);
    }
    RunPopupMenu(*m_list, menu);
}

void SpotColorsSwatchListPanel::OnListEmptyLeftClick(wxListEvent& event)
{
    // Skipped so that the list's own handling of the click still runs.
    event.Skip();
    if (m_list->GetItemCount() != 0)
        return;
    m_owner.EnableDeleteBtn(false);
    m_owner.EnablePrintBtn(false);
}

void SpotColorsSwatchListPanel::OnAddColor(wxCommandEvent& event)
{
    // The id tells which of the two add commands was chosen, and true asks for a substitute
    // colour.
    if (!IsReadOnly())
        m_owner.AddColorFromList(event.GetId() == AddSubstituteColorId);
}

// The column menu of a swatch list, and the widths that it remembers.

void SpotColorsSwatchListPanel::OnColRightClick(wxListEvent& event)
{
    if (m_columns.IsClearTonerView())
        return;
    // The menu command that follows carries no column, so the clicked one is kept for
    // OnColMenuClick().
    m_clickedColumn = event.GetColumn();
    if (m_clickedColumn < 0)
        return;

    const std::vector<wxString> hidden = m_columns.Hidden();
    const int count = m_list->GetColumnCount();
    wxMenu menu;
    if (!hidden.empty() && m_columns.Displayed().size() < SwatchColumns::MostColumns)
    {
        auto* add = new wxMenu;
        // The command id carries the position in the hidden list: the third hidden column gets the
        // first add id plus 2, and OnColMenuClick() subtracts it again. The hidden columns must
        // therefore not change while the menu is open.
        for (size_t i = 0; i < hidden.size(); ++i)
            add->Append(FirstAddColumnCommand + static_cast<int>(i), hidden[i]);
        menu.AppendSubMenu(add, _("Add"));
        if (count >= 2)
            menu.AppendSeparator();
    }
    // Delete is offered only with two or more columns, so the list never loses its last one, which
    // also carries the records.
    if (count >= 2)
        menu.Append(DeleteColumnCommand, _("Delete"));
    if (m_clickedColumn > 0)
        menu.Append(MoveColumnLeftCommand, _("Move Left"));
    if (m_clickedColumn < count - 1)
        menu.Append(MoveColumnRightCommand, _("Move Right"));
    RunPopupMenu(*this, menu);
}

// Copies the widths from the control into the column data. It has to run before RecreateList(),
// which deletes the control's columns and sizes the new ones from the saved widths.
void SpotColorsSwatchListPanel::RememberShownWidths()
{
    std::vector<SCColumnInfo> shown;
    GetDisplayColumnInfo(shown);
    for (const SCColumnInfo& column : shown)
        SaveColumnWidth(column.name, column.width);
}

void SpotColorsSwatchListPanel::OnColMenuClick(wxCommandEvent& event)
{
    const int id = event.GetId();
    RememberShownWidths();

    // The three fixed commands are tested before the open range of add ids. An add that fails
    // leaves without a rebuild, while a successful one falls through to it.
    if (id == MoveColumnRightCommand)
        m_columns.Swap(m_clickedColumn, m_clickedColumn + 1);
    else if (id == MoveColumnLeftCommand)
        m_columns.Swap(m_clickedColumn, m_clickedColumn - 1);
    else if (id == DeleteColumnCommand)
        m_columns.Remove(m_clickedColumn);
    else if (id >= FirstAddColumnCommand && !m_columns.Add(id - FirstAddColumnCommand, m_clickedColumn))
        return;
    // Every change rebuilds the rows, so that the first cell still carries each row's record.
    RecreateList();
    StoreLayout();
}

void SpotColorsSwatchListPanel::OnColEndResize(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || column >= m_list->GetColumnCount())
        return;
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    m_list->GetColumn(column, item);
    // Widths are saved under the column's title and not its position, so they stay with the column
    // when it is moved.
    SaveColumnWidth(item.GetText(), m_list->GetColumnWidth(column));
    StoreLayout();
}

void SpotColorsSwatchListPanel::OnListColClick(wxListEvent& event)
{
    // The reduced clear-toner view keeps its two columns where they are.
    if (m_columns.IsClearTonerView() || event.GetColumn() < 0)
        return;
    // The press on a title starts the drag here, and the call returns when it is over. Nobody
    // needs the positions, hence the null pointers.
    doColumnDragAndDrop(nullptr, nullptr);
}

// Lets the list run the drag, then applies the outcome to m_columns. The result is true only if
// the arrangement changed, and `from` and `to` are written only then and only if both are given.
bool SpotColorsSwatchListPanel::doColumnDragAndDrop(int* from, int* to)
{
    int column = -1;
    int border = -1;
    if (m_list->doColumnDragAndDrop(&column, &border) != wxDragMove || column < 0)
        return false;

    RememberShownWidths();
    // A negative border means that the title was dropped outside the columns, which removes it.
    // Otherwise the border is the gap between columns where it goes.
    if (border < 0)
    {
        // The last column has to stay: without a cell a row couldn't be inserted and would have
        // nothing to carry its record.
        if (m_columns.Displayed().size() <= 1)
        {
            ShowMessage(this, _("Can not remove the column."), CannotRemoveCaption, wxOK | wxICON_ERROR);
            return false;
        }
        m_columns.Remove(column);
    }
    else if (!m_columns.MoveToBorder(column, border))
    {
        // The column was dropped where it makes no move, so there is nothing to rebuild or store.
        return false;
    }
    // A rebuild, so that the first cell still carries each row's record whichever column went.
    RecreateList();
    StoreLayout();
    if (from && to)
    {
        *from = column;
        *to = border;
    }
    return true;
}
