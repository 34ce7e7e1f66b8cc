// Services the game registers and looks up but never uses: they hold no behaviour. The web request
// service has its success and failure events (subscribed by a phase that is never entered); it sends no
// request, so they are never fired.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/framework_component.h"
#include "framework/game_event_args.h"

namespace framework {

class DataNodeComponent : public FrameworkComponent {};
class DebuggerComponent : public FrameworkComponent {};
class DownloadComponent : public FrameworkComponent {};
class FsmComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
class WebRequestComponent : public FrameworkComponent {};

class WebRequestSuccessEventArgs : public GameEventArgsOf<WebRequestSuccessEventArgs> {
public:
    const std::string& WebRequestUri() const { return m_WebRequestUri; }
    const std::vector<unsigned char>& GetWebResponseBytes() const { return m_WebResponseBytes; }
    const std::any& UserData() const { return m_UserData; }

private:
    std::string m_WebRequestUri;
    std::vector<unsigned char> m_WebResponseBytes;
    std::any m_UserData;
};

class WebRequestFailureEventArgs : public GameEventArgsOf<WebRequestFailureEventArgs> {
public:
    const std::string& WebRequestUri() const { return m_WebRequestUri; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    std::string m_WebRequestUri;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

}  // namespace framework
