#include "Confinement.h"

#include <QFile>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace duzo::restless {

QString ConfineProcessTo(const QString& folder)
{
    constexpr auto kWriting = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_MAKE_REG |
                              LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_SYM |
                              LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR;
    const landlock_ruleset_attr refused{.handled_access_fs = kWriting | LANDLOCK_ACCESS_FS_EXECUTE};
    const auto rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &refused, sizeof refused, 0));
    if (rules < 0)
        return "the kernel has no Landlock";

    const int place = open(QFile::encodeName(folder).constData(), O_PATH | O_CLOEXEC);
    const landlock_path_beneath_attr allowed{.allowed_access = kWriting, .parent_fd = place};
    if (syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &allowed, 0) != 0 ||
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || syscall(SYS_landlock_restrict_self, rules, 0) != 0)
        qFatal("The process could not be confined: %s", qPrintable(qt_error_string(errno)));
    close(place);
    close(rules);
    return {};
}

} // namespace duzo::restless
