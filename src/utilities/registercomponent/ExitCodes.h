#pragma once

namespace duzo::utilities {

/// How RegisterComponent ends.
enum class ExitCode { Done = 0, BadArguments = 1, NotAComponent = 2, RegistryNotWritten = 3 };

} // namespace duzo::utilities
