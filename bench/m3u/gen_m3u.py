#!/usr/bin/env python3
"""Writes a deterministic M3U playlist with N entries: about 60% live channels, 25% movies and
15% series episodes (in runs per series), with groups, logos and tvg attributes.

usage: gen_m3u.py N OUT [--crlf]
"""
import random
import sys

HOST = "http://line.example-iptv.net:8080"
USER = "user7731/pa55word"
LOGOS = "http://logos.example-cdn.net/picons"
POSTERS = "http://image.example-posters.org/t/p/w600_and_h900_bestv2"

COUNTRIES = ["UK", "US", "DE", "FR", "ES", "IT", "NL", "PT", "TR", "AR", "PL", "BR"]
LIVE_GROUPS = ["Entertainment", "News", "Sports", "Kids", "Documentary", "Music", "Movies", "Regional",
               "Sports,Football", "News, Business", "Religious", "4K"]
MOVIE_GROUPS = ["VOD | Action", "VOD | Comedy", "VOD | Drama", "VOD | Horror", "VOD | Kids",
                "VOD | Documentary", "VOD | Sci-Fi", "VOD | Thriller", "VOD | Romance", "VOD | 4K"]
SERIES_GROUPS = ["SERIES | Drama", "SERIES | Comedy", "SERIES | Crime", "SERIES | Kids", "SERIES | Reality",
                 "SERIES | Anime", "SERIES | Documentary"]
WORDS = ["River", "Silent", "Night", "Empire", "Harbor", "Dark", "Golden", "City", "Storm", "Last",
         "Light", "Crown", "Wild", "Échos", "Stadt", "Nord", "Blue", "Iron", "Secret", "Garden", "Fire",
         "Ocean", "Winter", "Señor", "Road", "Kingdom", "Shadow", "Glass", "Heart", "Line"]


def title(rng, n):
    return " ".join(rng.choice(WORDS) for _ in range(n))


def main():
    count = int(sys.argv[1])
    out = sys.argv[2]
    eol = "\r\n" if "--crlf" in sys.argv[3:] else "\n"
    rng = random.Random(20240611)
    lines = ['#EXTM3U x-tvg-url="http://epg.example-iptv.net/xmltv.php"']
    stream = 100000
    written = 0
    # A series roll writes a whole run (2.5 seasons x 6.5 episodes on average), so its weight is
    # divided by that to keep episodes near 15% of the entries.
    live, movie, series = 60, 25, 15 / 16.25
    live_cut = live / (live + movie + series)
    movie_cut = (live + movie) / (live + movie + series)
    while written < count:
        roll = rng.random()
        if roll < live_cut:
            cc = rng.choice(COUNTRIES)
            name = f"{cc}: {title(rng, rng.randint(1, 3))} {rng.choice(['HD', 'FHD', 'SD', '4K', ''])}".rstrip()
            slug = name.lower().replace(" ", "-").replace(":", "")
            archive = ' catchup="default" catchup-days="7" tv-archive="1"' if rng.random() < 0.1 else ""
            lines.append(f'#EXTINF:-1 tvg-id="{slug}.{cc.lower()}" tvg-name="{name}" '
                         f'tvg-logo="{LOGOS}/{slug}.png" group-title="{cc} | {rng.choice(LIVE_GROUPS)}"{archive},{name}')
            if rng.random() < 0.05:
                lines.append("#EXTVLCOPT:http-user-agent=Mozilla/5.0")
            lines.append(f"{HOST}/{USER}/{stream}")
            written += 1
        elif roll < movie_cut:
            name = f"{title(rng, rng.randint(1, 4))} ({rng.randint(1960, 2024)})"
            lines.append(f'#EXTINF:-1 tvg-id="" tvg-name="{name}" tvg-logo="{POSTERS}/{rng.getrandbits(64):016x}.jpg" '
                         f'group-title="{rng.choice(MOVIE_GROUPS)}",{name}')
            lines.append(f"{HOST}/movie/{USER}/{stream}.{rng.choice(['mkv', 'mp4', 'avi'])}")
            written += 1
        else:
            show = title(rng, rng.randint(1, 3))
            group = rng.choice(SERIES_GROUPS)
            logo = f"{POSTERS}/{rng.getrandbits(64):016x}.jpg"
            seasons = rng.randint(1, 4)
            per = rng.randint(3, 10)
            for s in range(1, seasons + 1):
                for e in range(1, per + 1):
                    if written >= count:
                        break
                    name = f"{show} S{s:02d} E{e:02d}"
                    lines.append(f'#EXTINF:-1 tvg-id="" tvg-name="{name}" tvg-logo="{logo}" group-title="{group}",{name}')
                    lines.append(f"{HOST}/series/{USER}/{stream}.mkv")
                    stream += 1
                    written += 1
            continue
        stream += 1
    with open(out, "w", encoding="utf-8", newline="") as f:
        f.write(eol.join(lines) + eol)


if __name__ == "__main__":
    main()
