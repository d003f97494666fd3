#ifndef ACCOUNT_H
#define ACCOUNT_H

#include <string>

#include "account_export.h"

// The record behind an Account: named here, defined only in account.cpp.
struct AccountRecord;

// An account with its owner's name and a balance in cents, kept in a record
// that its users never see. It owns its record from construction to
// destruction, so it cannot be copied.
class Account {
 public:
  // Opens an account of `owner` with a balance of 0.
  ACCOUNT_EXPORT explicit Account(const std::string& owner);
  // Releases the record.
  ACCOUNT_EXPORT ~Account();
  Account(const Account&) = delete;
  Account& operator=(const Account&) = delete;

  // Adds `cents`, which may be negative, to the balance.
  ACCOUNT_EXPORT void deposit(long cents);
  // The balance in cents.
  ACCOUNT_EXPORT long balance() const;
  // "OWNER: BALANCE", the balance in cents.
  ACCOUNT_EXPORT std::string summary() const;

 private:
  AccountRecord* record;
};

#endif
