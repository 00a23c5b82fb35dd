#pragma once

// A virtual printer's job settings on their way to and from the job-properties window.

#include <wx/string.h>

#include <vector>

class Session;
class VirtualPrinterManager;
class wxDialog;
struct JPConfiguration;

/// What the settings are edited for.
enum class OperationMode
{
    New = 0,
    Edit = 1,
    Duplicate = 2
};

/// The lists of job properties, locked keys and imposition, with what they amount to (a server preset, the
/// factory default, or custom settings), and the round trip that has the job-properties window edit them.
class JobSettingsExchange
{
public:
    using Texts = std::vector<wxString>;

    JobSettingsExchange(VirtualPrinterManager* manager, Session* session) : m_manager(manager), m_session(session)
    {
    }

    Texts keys, values, lockedKeys;
    Texts imposeKeys, imposeValues;
    Texts outputProfileKeys, outputProfileValues; ///< returned for the server's defaults
    Texts factoryColorKeys, factoryColorValues;   ///< of a factory-default answer for the server's defaults

    OperationMode mode = OperationMode::New;
    /// The window edits the server's defaults rather than a printer.
    bool serverDefaults = false;
    /// The name of the printer, which the window's caption and a reset need.
    wxString printerName;

    /// The settings came from the window, and no preset was picked since.
    bool FromJobProperties() const { return m_jobPropsFromJP; }
    void ForgetJobProperties() { m_jobPropsFromJP = false; }
    bool IsFactoryDefaultFromJp() const { return m_factoryDefaultFromJp; }

    /// Opens the window and takes its answer: wxID_OK, wxID_CANCEL, or wxID_ABORT when the server has
    /// gone (after `runningDialog`, if any, was aborted). Nothing changes unless it is wxID_OK.
    int Launch(long defaultTab, wxDialog* runningDialog);

    bool IsServerPreset() const;
    wxString GetServerPresetName() const;
    /// Whether the settings are only those that every printer has.
    bool IsFactoryDefault() const;
    /// Leaves `value` as it is when there is no such key.
    void GetKeyValue(const wxString& key, wxString& value) const;
    /// Marks every value for a reset to the server's default, as the mode asks.
    void ResetJPToDefault();
    void ResetData();

private:
    JPConfiguration GetJPConfiguration() const;
    void TakeDataBackup();
    void LoadDataFromBackup();
    void HandleDefaultSelection();
    void FillFactoryColorKeysAndValues();

    VirtualPrinterManager* const m_manager;
    Session* const m_session;
    Texts m_backupJobPropKeys, m_backupJobPropValues, m_backupLockedKeys;
    bool m_jobPropsFromJP = false;
    bool m_factoryDefaultFromJp = false;
};

/// The folder of this thread's exchange with the job-properties window, in the preference folder.
wxString GetTempDirectory();

/// The document as it may be written to a log: passwords are masked.
wxString MaskedJobDocument(const wxString& xml);
