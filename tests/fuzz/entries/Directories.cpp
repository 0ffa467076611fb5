// The remote phone books that the phone is given, and their pages, as their servers answer.

#include "EntryPoint.h"

#include <contacts/ContactRemoteModel.h>
#include <protocol/ConfigSections.h>

namespace
{

constexpr char SOURCES_FILE[] = "/config/data/remote_phonebook_list.xml";
constexpr char FIRST_BOOK[] = "OpenSubPage(remote_phonebook_1)";

void ListOneBook(FuzzPhone& phone)
{
    phone.Root().Write(SOURCES_FILE, "<root_remote_phonebook display_name='Company'><item name='Staff' url='" +
                                         phone.Server().Url("/book") + "'/></root_remote_phonebook>");
}

/// The book is loaded, opened and, where the page says there is more, opened a level deeper.
void FeedRemoteBookPage(FuzzPhone& phone, const std::string& strInput)
{
    NS_DIRECTORY::CContactRemoteModel& book = *NS_DIRECTORY::CContactRemoteModel::GetInstance();
    phone.Server().Serve("/book", strInput);
    book.Update(true);
    EXPECT_TRUE(phone.WaitForWorkers());

    ContactRemoteListData list;
    book.GetContactListByClickAction(&list, FIRST_BOOK);
    EXPECT_TRUE(phone.WaitForWorkers());
    book.GetContactList(&list);
    phone.Server().ClearRequests();
}

const EntryPoints DIRECTORY_ENTRIES = {
    {"remote_book_page", FeedRemoteBookPage, ListOneBook},
    {"remote_book_list", AsFile(SOURCES_FILE, ST_REMOTE_PHONEBOOK)},
};

} // namespace
