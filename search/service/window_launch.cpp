/*
 * Starts the window program as a detached process, passing the activation token in its environment
 * when there is one.
 */
#include "search/service/window_launch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include "search/window_command.h"

namespace tallimer::search {

bool launchWindow(const std::vector<std::string>& arguments, const QString& activationToken) {
    const std::filesystem::path program =
        windowProgramFor(QCoreApplication::applicationFilePath().toStdString());
    QStringList list;
    for (const std::string& argument : arguments) {
        // Each argument stays separate, so a query with blanks arrives whole.
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProgram(QString::fromStdString(program.string()));
    process.setArguments(list);
    if (!activationToken.isEmpty()) {
        // The environment set here replaces the inherited one, so it begins as a full copy; with
        // the token alone the window would lose variables such as DISPLAY and HOME.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), activationToken);
        process.setProcessEnvironment(environment);
    }
    // The window's output is its own business, not the service's log.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

}  // namespace tallimer::search
