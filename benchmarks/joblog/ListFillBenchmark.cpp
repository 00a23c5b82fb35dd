// The host's list against the toolkit's virtual list, both showing the same cells of a large log.

#include "Benchmark.h"
#include "support/Fixtures.h"

#include <orvane/ui/CZqListCtrl.h>

#include <wx/listctrl.h>

#include <gtk/gtk.h>

namespace
{

constexpr int Rows = 100'000;
constexpr int Columns = 8;
/// Fifteen runs of each side, as one slow run of a side of a few milliseconds moves the ratio.
constexpr int Runs = 15;
constexpr int ColumnWidth = 110;
const wxColour Band(240, 245, 251);

/// The texts of every cell, made once.
class Cells
{
public:
    Cells()
    {
        m_texts.reserve(Rows * Columns);
        for (int cell = 0; cell < Rows * Columns; ++cell)
            m_texts.push_back(wxString::Format("Entry %07d", cell));
        for (int column = 0; column < Columns; ++column)
            m_keys.push_back(wxString::Format("key %d", column));
    }

    const wxString& Text(long row, long column) const { return m_texts[row * Columns + column]; }
    const std::vector<wxString>& Keys() const { return m_keys; }

private:
    std::vector<wxString> m_texts;
    std::vector<wxString> m_keys;
};

/// A source as plain as a job log's: texts by key, every other row banded.
class Source : public IDataZqListCtrl
{
public:
    explicit Source(const Cells& cells) : m_cells(cells) {}

    long asked = 0;

    long ListGetInfo(long& count, wxString& key, bool& ascending, wxImageList*& images) override
    {
        count = Rows;
        key = m_cells.Keys()[0];
        ascending = false;
        images = nullptr;
        return 0;
    }

    long RowGetText(long row, const wxString& key, wxString& text) override
    {
        ++asked;
        text = m_cells.Text(row, Column(key));
        return 0;
    }

    long RowGetInfo(long row, const wxString&, wxColour&, wxColour& back, wxFont*&, long& image,
                    enumZqListCtrlEditType& edit, wxString&) override
    {
        image = -1;
        edit = ZqListEdit_None;
        if (row % 2)
            back = Band;
        return 0;
    }

    long HeaderGetInfo(long& count) override
    {
        count = Columns;
        return 0;
    }

    long HeaderGetColumnText(long column, wxString& key, wxString& title) override
    {
        key = m_cells.Keys()[column];
        title = key;
        return 0;
    }

    long HeaderGetColumnInfo(long column, long& width, long& flags, long& position, long& extra) override
    {
        width = ColumnWidth;
        flags = 0;
        position = column;
        extra = -1;
        return 0;
    }

    long HeaderSetColumnInfo(long, long, long, long, long) override { return 0; }

private:
    long Column(const wxString& key) const
    {
        const auto& keys = m_cells.Keys();
        return std::find(keys.begin(), keys.end(), key) - keys.begin();
    }

    const Cells& m_cells;
};

/// The toolkit's virtual list over the same cells.
class ToolkitList : public wxListCtrl
{
public:
    ToolkitList(wxWindow* parent, const Cells& cells)
        : wxListCtrl(parent, wxID_ANY, {}, parent->GetClientSize(), wxLC_REPORT | wxLC_VIRTUAL | wxBORDER_NONE),
          m_cells(cells)
    {
        for (int column = 0; column < Columns; ++column)
            InsertColumn(column, cells.Keys()[column], wxLIST_FORMAT_LEFT, ColumnWidth);
        m_odd.SetBackgroundColour(Band);
        SetItemCount(Rows);
    }

    mutable long asked = 0;

    wxString OnGetItemText(long row, long column) const override
    {
        ++asked;
        return m_cells.Text(row, column);
    }

    wxItemAttr* OnGetItemAttr(long row) const override { return row % 2 ? &m_odd : nullptr; }

private:
    const Cells& m_cells;
    mutable wxItemAttr m_odd;
};

class ListFill : public test::GuiTest
{
protected:
    /// From nothing to the first rows on screen, for each of two lists in turn, so that a change in the machine's
    /// load falls on both alike; each `make` gives its list and how many cells it was asked for.
    template <class MakeOurs, class MakeReference>
    std::pair<double, double> TimeFills(MakeOurs makeOurs, MakeReference makeReference)
    {
        wxWindow* list = nullptr;
        const auto fill = [&](auto make) {
            const auto [window, asked] = make();
            list = window;
            // The toolkit would draw at its next frame; both lists are laid out and drawn at once instead,
            // so that the figure is the lists' work and not the frame clock's. The toolkit's list places
            // its rows when idle.
            gtk_container_check_resize(GTK_CONTAINER(Frame().GetHandle()));
            wxTheApp->ProcessIdle();
            window->Update();
            EXPECT_GT(*asked, 0) << "The list was not drawn.";
        };
        const auto clear = [&] {
            if (list)
                list->Destroy();
            list = nullptr;
            test::WaitUntilDrawn(&Frame());
        };
        const auto best = bench::BestOfInTurn(
            Runs, [&] { fill(makeOurs); }, [&] { fill(makeReference); }, clear, clear);
        clear();
        return best;
    }

    Cells m_cells;
};

} // namespace

TEST_F(ListFill, Fill)
{
    Frame().SetClientSize(Frame().FromDIP(wxSize(900, 600)));
    test::WaitUntilDrawn(&Frame());
    Source source(m_cells);
    const auto [ours, reference] = TimeFills(
        [&] {
            source.asked = 0;
            auto* list = new CZqListCtrl(&Frame(), wxID_ANY, nullptr, nullptr, false, {}, Frame().GetClientSize());
            list->Initialize(&source, nullptr);
            return std::pair<wxWindow*, long*>(list, &source.asked);
        },
        [&] {
            auto* list = new ToolkitList(&Frame(), m_cells);
            return std::pair<wxWindow*, long*>(list, &list->asked);
        });
    bench::Report("Fill: create and first paint of 100,000 rows, against a virtual wxListCtrl", ours, reference,
                  0.5);
}
