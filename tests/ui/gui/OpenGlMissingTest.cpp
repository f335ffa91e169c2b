// A system without a usable OpenGL: the program tells the user and ends,
// instead of failing inside the drawing of its picture box. The platform
// reads its GL integration once, when the application starts, so the check
// runs this test binary again with OpenGL switched off.

#include "support/HeadlessMainForm.h"
#include "ui/gui/MainForm.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr const char *ChildMark = "VELTORA_TEST_WITHOUT_OPENGL";

// Run only inside the child started below.
TEST(OpenGlMissing, StartupToldAndStopped)
{
    if (std::getenv(ChildMark) == nullptr)
        GTEST_SKIP() << "runs in the child process of OpenGlMissing.ProgramEndsWithTheMessage";
    QTemporaryDir dir;
    model::ScriptedDialogs dialogs;
    ui::MainForm form(testsupport::HeadlessOptions(dir, dialogs));
    EXPECT_TRUE(form.StartFailed());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, "Errore di initializazione!");
    EXPECT_EQ(dialogs.Messages[0].Text, "Sistema non compatibile con le librerie grafiche OpenGL.");
    EXPECT_EQ(dialogs.Messages[0].Icon, model::MsgIcon::Critical);
    EXPECT_FALSE(form.isVisible());
}

TEST(OpenGlMissing, ProgramEndsWithTheMessage)
{
    if (std::getenv(ChildMark) != nullptr)
        GTEST_SKIP();
    QTemporaryDir dir;
    const std::string log = dir.filePath("child.txt").toStdString();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        setenv(ChildMark, "1", 1);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        execl("/proc/self/exe", "veltora_gui_tests", "--gtest_filter=OpenGlMissing.Startup*",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string text;
    if (FILE *f = std::fopen(log.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            text.append(buffer, n);
        std::fclose(f);
    }
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("[       OK ] OpenGlMissing.StartupToldAndStopped"), std::string::npos)
        << text;
}

} // namespace
