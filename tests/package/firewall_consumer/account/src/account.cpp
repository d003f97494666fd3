#include "account.h"

#include <string>

// The record. Only this unit knows its fields.
struct AccountRecord {
  std::string owner;
  long cents = 0;
  int deposits = 0;
};

// A function of the unit's own, with external linkage: the library's hidden
// symbols keep it out of the exports.
std::string describe(const AccountRecord& record) {
  return record.owner + ": " + std::to_string(record.cents);
}

Account::Account(const std::string& owner) : record(new AccountRecord) { record->owner = owner; }

Account::~Account() { delete record; }

void Account::deposit(long cents) {
  record->cents += cents;
  ++record->deposits;
}

long Account::balance() const { return record->cents; }

std::string Account::summary() const { return describe(*record); }
