#pragma once
// The one door through which the program asks the user something or tells
// him something: message boxes and file dialogs. The main window implements
// it with Qt; tests and the batch driver script the answers.

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace model
{

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class UserDialogs
{
  public:
    virtual ~UserDialogs() = default;
    virtual MsgAnswer Message(const std::string &title, const std::string &text,
                              MsgIcon icon = MsgIcon::None,
                              MsgButtons buttons = MsgButtons::Ok) = 0;
    // Full path of the chosen file, or empty when the user cancelled.
    // filter: "Description|*.ext|Other|*.*" pairs.
    virtual std::string OpenFileName(const std::string &title, const std::string &filter,
                                     const std::string &initialPath) = 0;
    virtual std::string SaveFileName(const std::string &title, const std::string &filter,
                                     const std::string &initialPath,
                                     const std::string &defaultExtension) = 0;

    // Shows the message only the first time this run that `key` comes with
    // it: a warning about a file the program reads again and again (the
    // archives, read at start-up, by New, by every Open) is told once, not
    // at each reading. The same key with another text (the file has changed
    // meanwhile) is told again. Returns Ok when nothing is shown.
    MsgAnswer MessageOnce(const std::string &key, const std::string &title, const std::string &text,
                          MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok)
    {
        if (!m_told.insert(key + '\n' + text).second)
            return MsgAnswer::Ok;
        return Message(title, text, icon, buttons);
    }

  private:
    std::set<std::string> m_told;
};

// Answers from queues and keeps every message shown, for tests and for the
// headless driver. An empty queue answers with the first
// button for messages (Ok, or Yes), and cancel for file dialogs.
class ScriptedDialogs : public UserDialogs
{
  public:
    struct Shown {
        std::string Title, Text;
        MsgIcon Icon;
        MsgButtons Buttons;
    };
    std::vector<Shown> Messages;
    std::deque<MsgAnswer> Answers;
    std::deque<std::string> FileAnswers;
    std::vector<std::string> FileTitles;

    MsgAnswer Message(const std::string &title, const std::string &text, MsgIcon icon,
                      MsgButtons buttons) override
    {
        Messages.push_back({title, text, icon, buttons});
        if (!Answers.empty()) {
            MsgAnswer a = Answers.front();
            Answers.pop_front();
            return a;
        }
        switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        default:
            return MsgAnswer::Ok;
        }
    }
    std::string OpenFileName(const std::string &title, const std::string &,
                             const std::string &) override
    {
        return NextFile(title);
    }
    std::string SaveFileName(const std::string &title, const std::string &, const std::string &,
                             const std::string &) override
    {
        return NextFile(title);
    }

  private:
    std::string NextFile(const std::string &title)
    {
        FileTitles.push_back(title);
        if (FileAnswers.empty())
            return {};
        std::string f = FileAnswers.front();
        FileAnswers.pop_front();
        return f;
    }
};

} // namespace model
