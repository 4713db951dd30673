#pragma once

#include "platform/values/Key.h"

namespace duzo {

using BankAccountID = Key<struct BankAccountTag>;
using BankID = Key<struct BankTag>;
using BankingID = Key<struct BankingTag>;
using ClientID = Key<struct ClientTag>;
using ClientServiceID = Key<struct ClientServiceTag>;
using CountryID = Key<struct CountryTag>;
using DiaryID = Key<struct DiaryTag>;
using DiaryServiceID = Key<struct DiaryServiceTag>;
using DivisionID = Key<struct DivisionTag>;
using EmployeeID = Key<struct EmployeeTag>;
using FrequencyID = Key<struct FrequencyTag>;
using GLAccountID = Key<struct GLAccountTag>;
using GLEntryID = Key<struct GLEntryTag>;
using HolidayID = Key<struct HolidayTag>;
using InvoiceID = Key<struct InvoiceTag>;
using PaymentID = Key<struct PaymentTag>;
using PaymentMethodID = Key<struct PaymentMethodTag>;
using PurchaseID = Key<struct PurchaseTag>;
using QuoteID = Key<struct QuoteTag>;
using QuoteServiceID = Key<struct QuoteServiceTag>;
using ServiceID = Key<struct ServiceTag>;
using SupplierID = Key<struct SupplierTag>;

} // namespace duzo
