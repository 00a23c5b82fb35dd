#pragma once

#include <orvane/managers/HalvoUpdatesManager.h>
#include <orvane/managers/UpdatesBody.h>

#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <functional>
#include <utility>
#include <vector>

/// The body of all three pages: a row for each update, patch or past installation, over a status line.
class PackageListBody : public UpdatesBody
{
public:
    enum class Page
    {
        Updates,
        Patches,
        History
    };

    PackageListBody(Page page, const wxString& address, wxWindow* parent, int id);
    ~PackageListBody() override;

    /// Cuts the earliest such body loose from its page and its server: it calls neither again.
    static void Detach(Page page, const wxString& address);

    void InitView() override;
    void RefreshView() override;
    void SetViewCallback(ViewCallback callback, void* context) override;
    void BeginRefresh() override;
    void StartHalvoAPIUpdate() override;

private:
    std::vector<SoftwarePackage> Packages() const;
    wxString EmptyText() const;
    void AddRow(const SoftwarePackage& package, bool isFirst);
    void AddInterfaceUpdateRow();
    /// A title over a line of text, with room for more on the right.
    wxSizer* AddEntry(const wxString& title, const wxString& text);
    void AddButton(wxSizer& row, const wxString& label, bool enabled, std::function<void()> action);
    /// Wraps each entry's text into the width that its row leaves it.
    void WrapTexts();

    void Install(const wxString& name);
    void ShowStatus(const wxString& text, const wxColour& colour);
    void AskPage(enumDCCallbackID request) const;

    const Page m_page;
    const wxString m_address;
    HalvoUpdatesManager* m_manager;
    ViewCallback m_callback = nullptr;
    void* m_context = nullptr;
    wxScrolledWindow* m_list = nullptr;
    wxStaticText* m_status = nullptr;
    std::vector<std::pair<wxStaticText*, wxString>> m_texts; ///< the entries' texts, as they came

};
