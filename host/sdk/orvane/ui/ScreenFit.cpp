#include <orvane/ui/ScreenFit.h>

#include <wx/display.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace
{

constexpr int ScrollStep = 10;
constexpr int MaxRefits = 3;
/// At a large scale the window manager's borders may be thinner than one of the toolkit's pixels, which the
/// toolkit then cannot count: this much is left for them at each edge of the screen.
constexpr int ManagersEdge = 1;

/// The least height of a row of a column, with its borders. The item's own figure is only as new as the
/// sizer's last pass, which may be under way.
int HeightOf(const wxSizerItem& item)
{
    int height = 0;
    if (const wxSizer* sizer = item.GetSizer())
        height = const_cast<wxSizer*>(sizer)->GetMinSize().y;
    else if (const wxWindow* window = item.GetWindow())
        height = window->GetEffectiveMinSize().y;
    else
        height = item.GetSpacer().y;
    const int flags = item.GetFlag();
    return height + ((flags & wxTOP) ? item.GetBorder() : 0) + ((flags & wxBOTTOM) ? item.GetBorder() : 0);
}

/// The client area of the window's screen, less the manager's edge.
wxRect AreaOf(const wxWindow& window)
{
    return wxDisplay(&window).GetClientArea().Deflate(ManagersEdge);
}

/// Moves the window back onto the client area where its frame would reach past an edge.
void KeepInside(wxTopLevelWindow& window)
{
    const wxRect area = AreaOf(window);
    wxRect rect = window.GetRect();
    rect.x = std::clamp(rect.x, area.x, std::max(area.x, area.GetRight() + 1 - rect.width));
    rect.y = std::clamp(rect.y, area.y, std::max(area.y, area.GetBottom() + 1 - rect.height));
    if (rect.GetPosition() != window.GetPosition())
        window.Move(rect.GetPosition());
}

bool IsOnTheScreen(const wxTopLevelWindow& window)
{
    return AreaOf(window).Contains(window.GetScreenRect());
}

bool FitsTheScreen(wxDialog& dialog)
{
    const wxSize least = dialog.GetSizer()->GetMinSize();
    const wxSize client = dialog.GetClientSize();
    return client.x >= least.x && client.y >= least.y && IsOnTheScreen(dialog);
}

/// Makes the window no larger than the client area of its screen, and moves it onto it.
void ShrinkToScreen(wxTopLevelWindow& window)
{
    const wxSize area = AreaOf(window).GetSize();
    const wxSize size = window.GetSize();
    const wxSize fitted(std::min(size.x, area.x), std::min(size.y, area.y));
    if (fitted != size)
        window.SetSize(fitted);
    KeepInside(window);
}

/// Gives the dialog the size that its sizer now asks for, and keeps it on the screen.
void Refit(wxDialog& dialog)
{
    dialog.SetMinSize(wxDefaultSize);
    dialog.GetSizer()->SetSizeHints(&dialog);
    // A shown dialog hears of its new size only from the window manager; till then its body would be drawn at
    // the size it was made with, too small for its scroll bars.
    dialog.Layout();
    KeepInside(dialog);
}

/// The frame that the window manager gives may be taller than the toolkit guessed before showing the window;
/// the manager then moves the window, or cuts its foot off. While `fits` does not hold, `fit` sizes the window
/// again, by the frame it now has. A maximized or full-screen window is the screen's size by the manager's
/// own rule, which a refit would only undo.
void FitAgainWhenFramed(wxTopLevelWindow& window, std::function<bool()> fits, std::function<void()> fit)
{
    struct State
    {
        bool waiting = false;
        int count = 0; ///< a screen too small for even the buttons must not have the window refitted for ever
    };
    auto state = std::make_shared<State>();
    const auto sizedByTheManager = [&window] { return window.IsMaximized() || window.IsFullScreen(); };
    window.Bind(wxEVT_SIZE, [&window, sizedByTheManager, state, fits = std::move(fits),
                             fit = std::move(fit)](wxSizeEvent& event) {
        event.Skip();
        if (state->waiting || state->count >= MaxRefits || sizedByTheManager() || fits())
            return;
        state->waiting = true;
        ++state->count;
        // The manager may tell that it maximized the window only after the size it gave it.
        window.CallAfter([sizedByTheManager, fit, state] {
            if (!sizedByTheManager())
                fit();
            state->waiting = false;
        });
    });
}

/// The part of a dialog that scrolls. It asks for the size of what it holds, but for no more than the screen
/// leaves beside the dialog's frame and its other rows, and for room for a scroll bar where it has to scroll.
class FittedBody : public wxScrolledWindow
{
public:
    explicit FittedBody(wxDialog& dialog)
        : wxScrolledWindow(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxHSCROLL | wxVSCROLL | wxTAB_TRAVERSAL | wxBORDER_NONE, "dialog body"),
          m_dialog(dialog), m_content(new wxPanel(this))
    {
        SetScrollRate(FromDIP(ScrollStep), FromDIP(ScrollStep));
        // What scrolls is one panel: in scrolling, wxGTK also moves hidden children, and GTK takes that for an
        // error.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_content, wxSizerFlags(1).Expand());
        SetSizer(sizer);
    }

    wxWindow& Content() const { return *m_content; }

    /// How much larger what the body holds is than the room the screen leaves for it, at each side.
    wxSize Excess() const
    {
        const wxSize least = m_content->GetSizer() ? m_content->GetSizer()->GetMinSize() : wxSize();
        const wxSize room = Room();
        return {std::max(least.x - room.x, 0), std::max(least.y - room.y, 0)};
    }

protected:
    wxSize DoGetBestSize() const override
    {
        wxSize best = m_content->GetBestSize();
        const wxSize room = Room();
        if (best.y > room.y)
        {
            best.y = room.y;
            best.x += std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 0);
        }
        if (best.x > room.x)
        {
            best.x = room.x;
            best.y = std::min(best.y + std::max(wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this), 0), room.y);
        }
        return best;
    }

private:
    /// What the screen leaves for the body: its client area less the frame and the dialog's other rows.
    wxSize Room() const
    {
        wxSize rest = m_dialog.GetSize() - m_dialog.GetClientSize();
        if (const wxSizer* sizer = m_dialog.GetSizer())
        {
            for (const wxSizerItem* item : sizer->GetChildren())
            {
                if (item->GetWindow() != this && item->IsShown())
                    rest.y += HeightOf(*item);
            }
        }
        const wxSize area = AreaOf(m_dialog).GetSize();
        return {std::max(area.x - rest.x, 0), std::max(area.y - rest.y, 0)};
    }

    const wxDialog& m_dialog;
    wxWindow* m_content;
};

/// The windows that a sizer places, at any depth.
void CollectWindows(const wxSizer& sizer, std::vector<wxWindow*>& windows)
{
    for (const wxSizerItem* item : sizer.GetChildren())
    {
        if (item->IsWindow())
            windows.push_back(item->GetWindow());
        else if (item->IsSizer())
            CollectWindows(*item->GetSizer(), windows);
    }
}

/// Moves everything in the dialog's sizer but the row of `buttons` into a scrolled body, above the row. Tab
/// order, the keyboard's place and what a control is called stay.
FittedBody* MoveIntoScrolledBody(wxDialog& dialog, wxSizer& buttons)
{
    wxSizer* body = dialog.GetSizer();
    wxSizerItem* row = body ? body->GetItem(&buttons) : nullptr;
    wxCHECK_MSG(row, nullptr, "FitToScreen() needs the dialog's sizer with its row of buttons in it");
    const int proportion = row->GetProportion();
    const int flags = row->GetFlag();
    const int border = row->GetBorder();

    std::vector<wxWindow*> keep;
    CollectWindows(buttons, keep);
    body->Detach(&buttons);
    dialog.SetSizer(nullptr, false);

    // A control that leaves its window loses the keyboard, which it gets back in its new place.
    wxWindow* focused = wxWindow::FindFocus();
    if (focused && (focused == &dialog || wxGetTopLevelParent(focused) != &dialog))
        focused = nullptr;

    auto* scrolled = new FittedBody(dialog);
    wxWindow& content = scrolled->Content();
    const wxWindowList children = dialog.GetChildren();
    for (wxWindow* child : children)
    {
        if (child != scrolled && !child->IsTopLevel() && std::ranges::find(keep, child) == keep.end())
            child->Reparent(&content);
    }
    // Without a control of the dialog's choosing, the keyboard goes to the first that takes it, as it would have
    // before the buttons came first among the dialog's own windows.
    if (focused)
        focused->SetFocus();
    else
        content.SetFocus();
    content.SetSizer(body);
    // The buttons were made before the body, and come after it.
    for (wxWindow* child : dialog.GetChildren())
    {
        if (std::ranges::find(keep, child) != keep.end())
        {
            scrolled->MoveBeforeInTabOrder(child);
            break;
        }
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(scrolled, wxSizerFlags(1).Expand());
    column->Add(&buttons, proportion, flags, border);
    dialog.SetSizer(column);

    return scrolled;
}

} // namespace

void FitToScreen(wxDialog& dialog, wxSizer& buttons, std::span<wxWindow* const> yielding)
{
    FittedBody* const scrolled = MoveIntoScrolledBody(dialog, buttons);
    if (!scrolled)
        return;

    // A window that gives way keeps the size it asks for while the screen has room, and is made smaller by as
    // much on both sides, down to half of that, before the body has to scroll.
    std::vector<std::pair<wxWindow*, wxSize>> wanted;
    for (wxWindow* window : yielding)
        wanted.emplace_back(window, window->GetEffectiveMinSize());
    const auto fit = [&dialog, scrolled, wanted] {
        for (const auto& [window, size] : wanted)
            window->SetMinSize(size);
        const wxSize excess = scrolled->Excess();
        const int by = std::max(excess.x, excess.y);
        for (const auto& [window, size] : wanted)
        {
            if (by > 0)
                window->SetMinSize({std::max(size.x - by, size.x / 2), std::max(size.y - by, size.y / 2)});
        }
        Refit(dialog);
    };
    fit();
    FitAgainWhenFramed(dialog, [&dialog] { return FitsTheScreen(dialog); }, fit);
}

void FitToScreen(wxDialog& dialog, wxWindow& scrolling)
{
    const wxSize wanted = scrolling.GetEffectiveMinSize();
    const auto fit = [&dialog, &scrolling, wanted] {
        // Everything but the scrolling part, the frame included, keeps its size.
        scrolling.SetMinSize(wanted);
        const wxSize rest = dialog.GetSize() - dialog.GetClientSize() + dialog.GetSizer()->GetMinSize() - wanted;
        const wxSize area = AreaOf(dialog).GetSize();
        scrolling.SetMinSize({std::clamp(area.x - rest.x, 0, wanted.x), std::clamp(area.y - rest.y, 0, wanted.y)});
        Refit(dialog);
    };
    fit();
    FitAgainWhenFramed(dialog, [&dialog] { return FitsTheScreen(dialog); }, fit);
}

void KeepToScreen(wxTopLevelWindow& window)
{
    ShrinkToScreen(window);
    FitAgainWhenFramed(window, [&window] { return IsOnTheScreen(window); }, [&window] { ShrinkToScreen(window); });
}
