#pragma once

// The commands of the Functions menu that have no window of their own. Those that ask first send their
// activity text themselves, after the Yes.

namespace duzo::maintenance {

void SortOutDatabaseRecords();
void DeletePreviousFinancialRecords();

void UseFirstnameSurnameFormat();
void UseSurnameFirstnameFormat();
void SetDBVersion();

void VerifyBudgets();
void RecalculateGSTComponent();
void RecalculateAmountsOwing();
void UpdateRevenueAccountIntoDefault();

/// Starts the component registrar.
void StartEnroller();

} // namespace duzo::maintenance
