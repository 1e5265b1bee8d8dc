#pragma once

#include <exception>
#include <string>

namespace Orlumi::Tools {

// Why a promise was rejected: a message, and the exception behind it when the
// rejection came from a throwing follow-up.
class PromiseError {
 public:
  explicit PromiseError(std::string message);
  explicit PromiseError(std::exception_ptr exception);

  // The exception being handled, as an error (call inside a catch block).
  static PromiseError FromCurrentException();

  const std::string& Message() const { return m_message; }
  // Null when the error was made from a message alone.
  std::exception_ptr Exception() const { return m_exception; }
  // Throws the original exception, or std::runtime_error with the message.
  [[noreturn]] void Rethrow() const;

 private:
  std::string m_message;
  std::exception_ptr m_exception;
};

}  // namespace Orlumi::Tools
