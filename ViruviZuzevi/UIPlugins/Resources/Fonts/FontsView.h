#pragma once

#include "main/AbstractFeatureView.h"
#include "util/ManagerListener.h"

#include <orvane/managers/FontsManager.h>

#include <wx/arrstr.h>

#include <memory>
#include <mutex>
#include <optional>

class CustomProgressDialog;
class DCToolBar;
class DCToolButton;
class ProfilesListCtrl;
class wxBookCtrlEvent;
class wxListEvent;
class wxRadioButton;
class wxSimplebook;

wxDECLARE_EVENT(wxEVT_REFRESHPAGE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CLOSEPROGRESSDLG, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_UPDATEPROGRESSDLG, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FONTNOTADDED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FONTS_COLUMN_SORT, wxCommandEvent);

/// The server's PostScript and PCL fonts, a page each: refreshed, added from files, deleted, printed, and
/// handed to the backup wizard.
class FontsView : public AbstractFeatureView
{
public:
    enum Ids
    {
        ListId = 200,
        BackupId = 201,
        RestoreId = 202,
        AddId = 203,
        DeleteId = 204,
        PrintId = 205,
        RefreshId = 206,
        ContextDeleteId = 207,
        PostScriptRadioId = 208,
        PclRadioId = 209
    };

    /// One page: a list of the fonts of one kind.
    class CWndFontsTab : public wxPanel
    {
    public:
        explicit CWndFontsTab(wxWindow* parent);
        ProfilesListCtrl& List() const { return *m_list; }

    private:
        ProfilesListCtrl* m_list;
        std::unique_ptr<wxImageList> m_sortArrows;
    };

    FontsView(enumViewState state, Session* session, const wxString& name, wxWindow* parent, int id);
    ~FontsView() override;

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override;
    void CreateDefaultView() override;

    bool CanAddFont() const;
    bool CanDropFiles(wxCoord x, wxCoord y) const;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files);
    /// Uploads the files to the page shown, under a progress dialog; 1 when it ran, 0 when it could not start.
    int StartFontsDownload(const wxArrayString& files);

    void RefreshFontList(int pageIndex, bool reload);
    void ClearFontList(int pageIndex);
    /// The record of the first selected row of the page shown.
    std::optional<stFontType> GetSelectedItemData() const;
    void WritePrintData(const wxString& typeWord, const wxString& title, const wxArrayString& names);

    /// The words for a font's format.
    static wxString GetFontTypeString(int format);
    FontsManager* GetManager() const { return m_manager; }
    /// Held by the upload for each file.
    std::recursive_mutex& UploadMutex() { return m_uploadMutex; }
    /// The number of the upload that runs now, or ran last; the worker's events carry it.
    long UploadNumber() const { return m_upload; }
    /// Null for a page that does not exist.
    CWndFontsTab* GetPage(int pageIndex) const;
    int GetShownPage() const;
    DCToolButton* GetButton(int id) const;

private:
    void AddToolBar(wxSizer& column);
    enumFontType KindOfShownPage() const;
    bool IsPclCapable() const;
    std::vector<std::optional<stFontType>> SelectedFonts() const;
    wxArrayString SelectedNames() const;
    void UpdateDeleteButton();
    void RequestBackup(int mode);
    /// Another client changed the server's fonts: every page shows them, keeping what was selected.
    void OnFontsChanged();
    /// Tells why the fonts were not deleted, with those that are gone from the server told apart.
    void ReportNotDeleted(enumFontType kind, const wxArrayString& refused);

    void OnPaint(wxPaintEvent& event);
    void OnListItemSelected(wxListEvent& event);
    void OnButtonRefresh(wxCommandEvent& event);
    void OnButtonAdd(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonPrint(wxCommandEvent& event);
    void OnButtonBackup(wxCommandEvent& event);
    void OnButtonRestore(wxCommandEvent& event);
    void OnPageSelectionChanged(wxBookCtrlEvent& event);
    void OnRefreshPage(wxCommandEvent& event);
    void OnCloseProgress(wxCommandEvent& event);
    void OnUpdateProgress(wxCommandEvent& event);
    void OnFontNotAdded(wxCommandEvent& event);
    /// The progress dialog of the upload that an event of the worker belongs to, while it is open.
    CustomProgressDialog* ProgressOf(const wxCommandEvent& event) const;
    void OnItemRightClick(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnSort(wxCommandEvent& event);
    void OnRadioButton(wxCommandEvent& event);
    void OnSelectByTyping(wxListEvent& event);
    void OnSize(wxSizeEvent& event);

    FontsManager* m_manager = nullptr;
    std::recursive_mutex m_uploadMutex;
    long m_upload = 0;
    CustomProgressDialog* m_progress = nullptr; ///< borrowed from StartFontsDownload while its upload runs
    wxArrayString m_notAdded;                   ///< why files of that upload were not added
    wxSimplebook* m_book = nullptr;
    CWndFontsTab* m_singlePage = nullptr;
    wxRadioButton* m_postScriptRadio = nullptr;
    wxRadioButton* m_pclRadio = nullptr;
    DCToolBar* m_toolBar = nullptr;
    std::unique_ptr<wxMenu> m_contextMenu;
    ManagerListener<> m_changes; ///< last, so that it withdraws first
};
