#pragma once

#include "UIPlugins/Resources/Profiles/ColorEdit/Rules/CurveData.h"
#include "UIPlugins/Resources/Profiles/ColorEdit/VevoVozo/ScanThread.h"

#include <orvane/managers/ProfilesManager.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <optional>

class ColorEditor;
class ProfilesScrollPanel;
class TestPrintDlg;

/// What the curve editors of both calibrators do: they load a profile's data set for a ColorEditor, print
/// and save what is made of it, and speak to the server on the editor's behalf.
class ColorEditDialogBase : public wxDialog
{
public:
    void ShowPaperSimulation(bool show);

    // For the editor panel

    /// Asks for an output profile, and has the paper white for it edited.
    void DisplayPaperSimulation();
    /// Has the server drop what is not saved. What it then holds becomes the editor's reference.
    void UnSaveOutputProfile();

    // For its VevoVozo work flows; in VevoVozo/ColorEditDialogVevoVozo.cpp

    wxString GetDataSetComments(const char* comments) const { return m_manager.GetDataSetComments(comments); }
    long ChangeDataSetComments(char** comments, const char* text);
    /// Makes the data set the profile's pending one.
    long SaveOutputDataSet(const s_color_dataset* dataSet);
    /// Removes the points on the server and from `dataSet`. False, after a message, when the server refuses.
    bool RemoveVevoVozoEditPoints(s_color_dataset* dataSet);
    void GetPaperSizeInputTray(wxArrayString& sizes, wxArrayString& trays);
    /// Takes two of those texts.
    long PrintVevoVozoPage(const wxString& size, const wxString& tray);
    long ScanVevoVozoPage() { return m_manager.ScanVevoVozoPage(m_profile->id); }
    long CheckScanStatus() { return m_manager.CheckScanStatus(); }
    /// The editor gets an EVT_SCANSUCCESSFUL when the scan is over, unless it is stopped first.
    void StartScanThread();
    /// Returns when the worker has ended.
    void StopScanThread() { m_scanThread.reset(); }
    /// Shows the scan's points, as a change to be saved. False when they cannot be loaded.
    bool UpdateVevoVozoPoints();

protected:
    /// Throws std::runtime_error when the profile's data set cannot be loaded.
    ColorEditDialogBase(ProfilesScrollPanel* parent, wxWindowID id, const wxString& title,
                        ProfilesManager* manager, enumProfileType type, stProfile* profile,
                        const wxPoint& pos, const wxSize& size, long style);

    /// Makes the editor panel and fills it.
    ColorEditor* CreateEditor(wxWindow* parent);
    /// Puts `content` above the buttons. `extraButton`, if there is one, goes before Save.
    void LayOut(wxSizer* content, bool testPrint, wxButton* extraButton = nullptr);

    /// Replaces m_dataSet with what the server holds. False, with nothing changed, when it cannot be loaded.
    bool LoadDataset();
    /// Asks whether to save, if anything has changed, and saves or drops it. False when the changes stay.
    bool ShowProfileModifiedDlg();

    virtual bool IsModified() const;
    /// The maxima to print and save with, where the operator can set them.
    virtual std::optional<DMaxValues> GetDMaxValues() const { return std::nullopt; }
    /// m_profile and m_dataSet are now those that were saved.
    virtual void OnSaved();
    /// The server has dropped the changes that were not saved.
    virtual void OnDiscarded() {}
    /// The test-print dialog or the profile chooser has been aborted.
    virtual void OnChoiceAborted();

    ProfilesManager& m_manager;
    const enumProfileType m_profileType;
    stProfile* m_profile; ///< a save under another description replaces it
    DObjPtr m_dataSet;    ///< a copy of the one that was loaded last; never null
    ColorEditor* m_colorEditor = nullptr;
    /// m_dataSet is a change that is pending on the server: an import, a scan, or the removal of its points.
    bool m_changePending = false;

private:
    /// The edited curves and maxima with the loaded measurements. The result borrows its arrays.
    s_color_dataset EditedDataSet();
    bool Save();
    void DropPendingChange();
    void ReportUnsavedKept();
    /// Whether the operator answered OK.
    bool RunChoice(wxDialog& dialog);
    void PrintTestPages(const TestPrintDlg& choice);
    void OnTestPrint(wxCommandEvent&);
    void OnCancel(wxCommandEvent& event);
    void ScanStatus(wxCommandEvent& event);

    ProfilesScrollPanel& m_profiles;
    /// The trays last offered and their texts, where the server describes trays by records.
    std::vector<PaperSourceInfo> m_paperSources;
    wxArrayString m_trayNames;
    WorkerPtr<ScanThread> m_scanThread; ///< while a result is awaited
};
