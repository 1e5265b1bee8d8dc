/*
 * Turns a caught exception or a plain text into a rejection reason that can be kept and thrown
 * again later, with the message worked out once, at construction.
 */
#include "services/core/PromiseError.h"

#include <stdexcept>
#include <utility>

namespace Orlumi::Tools {
namespace {

std::string DescribeException(const std::exception_ptr& exception) {
  // Rethrowing a null exception_ptr is undefined, so null is answered first.
  if (!exception) return "unknown error";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

PromiseError::PromiseError(std::string message) : m_message(std::move(message)) {}

// m_message is declared before m_exception, so the pointer is described before it is moved from.
PromiseError::PromiseError(std::exception_ptr exception)
    : m_message(DescribeException(exception)), m_exception(std::move(exception)) {}

PromiseError PromiseError::FromCurrentException() { return PromiseError(std::current_exception()); }

void PromiseError::Rethrow() const {
  if (m_exception) std::rethrow_exception(m_exception);
  throw std::runtime_error(m_message);
}

}  // namespace Orlumi::Tools
