#pragma once

// What goes from a printer into the virtual-printer dialog, and back.

class Session;
class VirtualPrinterData;
class VirtualPrinterDialog;
class VirtualPrinterManager;

/// Marks every job property and imposition setting that a reset may touch for a reset to the defaults.
void ResetVPDataToDefaults(VirtualPrinterData& record);

void SetPreflightData(VirtualPrinterData& record, VirtualPrinterDialog& dialog, bool toDialog,
                      const VirtualPrinterManager& manager, const Session* session);
/// Only when the server has Routa; `clearWhenUnset` clears a choice that the dialog does not hold.
void SetRoutaData(VirtualPrinterData& record, const VirtualPrinterDialog& dialog, bool clearWhenUnset,
                  const Session* session);
/// Only on servers with job presets.
void UpdateJobPresetName(VirtualPrinterData& record, VirtualPrinterDialog& dialog, bool toDialog,
                         const VirtualPrinterManager& manager);

void FillDialogFrom(const VirtualPrinterData& record, VirtualPrinterDialog& dialog,
                    const VirtualPrinterManager& manager, bool preflight);
void FillDuplicateDialogFrom(const VirtualPrinterData& source, VirtualPrinterDialog& dialog,
                             const VirtualPrinterManager& manager, bool preflight);

/// A new printer, as the dialog describes it after OK.
VirtualPrinterData NewPrinterFrom(VirtualPrinterDialog& dialog, const Session* session, bool ipds, bool preflight);
/// The dialog's settings over the printer, after a reset of the printer's own.
void ApplyEditTo(VirtualPrinterData& printer, VirtualPrinterDialog& dialog, const Session* session, bool ipds,
                 bool preflight);
/// Printers with settings or preflight of their own let jobs override them.
void AllowOverrideIfSet(VirtualPrinterData& printer, const VirtualPrinterDialog& dialog);
/// Clears the quick set and Routa of a copy when the dialog does not keep them.
void ClearUntickedOptions(VirtualPrinterData& printer, const VirtualPrinterDialog& dialog, const Session* session);
