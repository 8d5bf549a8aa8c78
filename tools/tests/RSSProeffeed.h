#pragma once
// The tests' news feed: both date forms, a trefwoordcode, an accented keyword and an update announcement.
#include <string>

inline std::string ProefFeed() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<rss version=\"2.0\"><channel><title>Nieuws</title>\n"
           "<item><title>Nieuw in box 3</title><link>https://nieuws.example/box3</link>"
           "<pubDate>Fri, 25 Dec 2020 08:00:00 +0000</pubDate></item>\n"
           "<item><title>Hypotheekrente en de eigen woning</title><link>https://nieuws.example/hypotheek</link>"
           "<pubDate>25-12-2020</pubDate></item>\n"
           "<item><title>Caf\xC3\xA9 en omzetbelasting</title><link>https://nieuws.example/cafe</link>"
           "<trefwoordcode>Caf\xC3\xA9</trefwoordcode></item>\n"
           "<item><title>Update 2021.4.0 ZelWin2021 Classic</title><link>https://nieuws.example/update</link>"
           "<pubDate>Sat, 02 May 2020 09:30:00 GMT</pubDate></item>\n"
           "</channel></rss>\n";
}

// A feed of about Grootte bytes: the test feed's items repeated, each with its own title.
inline std::string GroteFeed(std::size_t Grootte, std::size_t* Aantal = nullptr) {
    std::string F = "<rss version=\"2.0\"><channel><title>Nieuws</title>\n";
    std::size_t N = 0;
    while (F.size() < Grootte) {
        const std::string Nr = std::to_string(N++);
        F += "<item><title>Bericht " + Nr + " over box 3 en de hypotheek</title><link>https://nieuws.example/" + Nr +
             "</link><trefwoordcode>Caf\xC3\xA9</trefwoordcode><pubDate>Fri, 25 Dec 2020 08:00:00 +0000</pubDate>"
             "</item>\n";
    }
    if (Aantal) *Aantal = N;
    return F + "</channel></rss>\n";
}
