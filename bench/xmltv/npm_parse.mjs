// The npm XMLTV parser on the same compressed guide: unpack, parse to objects, count programmes.
import { readFileSync } from 'node:fs';
import { gunzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

const [, , modules, file] = process.argv;
const require = createRequire(modules + '/');
let parseXmltv;
try {
  ({ parseXmltv } = require('@iptv/xmltv'));
} catch {
  ({ parseXmltv } = require('xmltv'));
}
const t0 = process.hrtime.bigint();
const text = gunzipSync(readFileSync(file)).toString('utf8');
const guide = parseXmltv(text);
const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
const rss = process.resourceUsage().maxRSS / 1024;
console.log(`programmes=${guide.programmes.length} parse_seconds=${seconds.toFixed(3)} peak_rss_mb=${rss.toFixed(1)}`);
