#pragma once

class AccountDataManager;
class wxWindow;

/// Asks whether to clear the server's job log, and clears it when the operator answers Yes. The pages see
/// the emptied log through the manager's notice. False when it was not cleared.
bool ClearJobLog(wxWindow& parent, AccountDataManager& manager);
