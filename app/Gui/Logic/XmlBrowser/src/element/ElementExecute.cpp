#include "ElementExecute.h"

#include "BrowserLog.h"
#include "uri/URIProcesser.h"

#include <kva/Clock.h>
#include <misc/Url.h>

namespace
{
/// The first key or lamp command would cut the beep short.
constexpr int BEEP_PAUSE_MS = 500;
} // namespace

void CElementExecute::AfterCreate()
{
    CElementBase::AfterCreate();
    if (IsNeedPlayBeep())
        kvaSleep(BEEP_PAUSE_MS);

    const std::vector<ExecuteItem>& items = _GetXData<XBExecuteData>().items;
    XB_INFO("loop execute commands. number=[%zu]\n", items.size());
    for (const ExecuteItem& item : items)
    {
        XB_INFO("execute %s\n", UrlForLog(item.uri).c_str());
        GetURIProcesserInstance()->ProcessURI(item.uri);
    }
}
