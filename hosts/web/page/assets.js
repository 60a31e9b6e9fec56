import { unpackCatalogue } from "./catalogue.js";
import {
  decodePicture,
  downloadGzippedJson,
  downloadJson,
  downloadPicture,
  downloadSound,
  forgetPicture,
  pixelBytes,
} from "./downloads.js";
import { OPENING_WORDS } from "./progress.js";

/** What the progress bar says while the page waits for the sheets of each group. */
const WORDS = {
  opening: OPENING_WORDS,
  menus: "Getting the menus ready",
  match: "Setting up the board",
  board: "Setting up the board",
  later: "Getting the next scene ready",
};
const SOUND_WORDS = "Getting the sounds ready";
/** Two downloads at a time in the background: one keeps the line busy while the other starts. */
const IN_BACKGROUND = 2;
/**
 * The room for decoded sheets: those of a few screens. Past it, the sheets used least lately let
 * go of their pixels, and are decoded again from their bytes if they are wanted again.
 */
const DECODED_BYTES = 160 * 2 ** 20;

const soundAddress = (file) => `sound/${file}`;

/**
 * The baked pictures, in sheets, and the sounds, and when each is fetched: the logo's and the main
 * menu's first, then the rest in the order that a player meets them, while the game goes on. The
 * game waits only for what it is about to show or play. A sheet is drawn from its decoded pixels,
 * which it gets as it arrives while there is room, or else once it is wanted.
 */
export class Assets {
  #sheets;
  #images;
  #sounds;
  #board;
  #matchSounds;
  #queue;
  #downloads = new Map();
  #arrived = new Map();
  /** Sheet numbers by address. */
  #numbers;
  /** By sheet number: its pixels, its size in bytes, and the last picture that used it. */
  #decoded = new Map();
  #decoding = new Map();
  #decodedBytes = 0;
  /** Sheets that have let go of their pixels at some time. */
  #forgotten = new Set();
  #pictures = 0;
  /** The sheets of the last picture, and of the one before, which may still be on the screen. */
  #inUse = new Set();
  #shown = new Set();
  #inBackground = 0;
  #awaited = 0;
  /** What the last `fetchMissing` waits for: addresses, and sheet numbers to decode. */
  #wanted = { addresses: [], sheets: new Set() };
  /** Sounds that could not be had when wanted: done without, and fetched again when next wanted. */
  #doneWithout = new Set();

  static async open() {
    const [pictures, sounds] = await Promise.all([
      downloadGzippedJson("art/pictures.json"),
      downloadJson("sound/sounds.json"),
    ]);
    return new Assets(unpackCatalogue(pictures), sounds);
  }

  constructor(pictures, sounds) {
    this.#sheets = pictures.sheets.map(({ file, group }) => ({ address: `art/${file}`, group }));
    this.#numbers = new Map(this.#sheets.map(({ address }, sheet) => [address, sheet]));
    this.#images = pictures.images;
    this.#measureSheets();
    this.#board = pictures.board;
    this.#sounds = sounds;
    this.#matchSounds = pictures.sounds.map((name) => soundAddress(sounds[name]));
    // A board is fetched only once it is chosen.
    this.#queue = [
      ...this.#sheetsOf("opening"),
      ...this.#sheetsOf("menus"),
      ...this.#sheetsOf("match"),
      ...this.#matchSounds,
      ...this.#sheetsOf("later"),
      ...Object.values(sounds).map(soundAddress),
    ];
  }

  /** From back to front, each as [sheet, x, y, width, height] on the sheet, then [left, top,
   * width, height] relative to the sprite's spot. */
  layers(sprite) {
    return this.#images[sprite.image][sprite.frame];
  }

  /** The sheet of that number, once it has been decoded. */
  picture(sheet) {
    return this.#decoded.get(sheet)?.picture;
  }

  /**
   * Null if the browser cannot play it; undefined until it has arrived. One that was done without
   * is fetched again, for the next time.
   */
  sound(name) {
    const address = soundAddress(this.#sounds[name]);
    if (this.#doneWithout.has(address) && !this.#downloads.has(address)) {
      this.#had(address)
        .then(() => this.#doneWithout.delete(address))
        .catch(() => {});
    }
    return this.#arrived.get(address);
  }

  /** Whether the sound has come, or has been given up for now: nothing waits for it then. */
  hasSound(name) {
    const address = soundAddress(this.#sounds[name]);
    return this.#arrived.has(address) || this.#doneWithout.has(address);
  }

  /**
   * Starts fetching everything but the boards, the logo's and the main menu's pictures first. The
   * logo's sheet has the line to itself, so that the logo comes soonest; then the main menu's all
   * come at once, while the logo is up, with no round trip between them; only then the rest. It
   * pauses while the game waits for something, which then has the line to itself.
   */
  fetchAhead() {
    const opening = this.#sheetsOf("opening");
    const opened = opening.every((address) => this.#arrived.has(address));
    const most = opened ? IN_BACKGROUND : this.#arrived.has(opening[0]) ? opening.length : 1;
    const mayStart = (address) => opened || opening.includes(address);
    while (
      this.#awaited === 0 &&
      this.#inBackground < most &&
      this.#queue.length > 0 &&
      mayStart(this.#queue[0])
    ) {
      const address = this.#queue.shift();
      if (this.#arrived.has(address) || this.#downloads.has(address)) continue;
      this.#inBackground++;
      // What fails here is tried again when it is needed.
      this.#had(address)
        .then(() => this.#decodeIfRoom(address))
        .catch(() => {})
        .finally(() => {
          this.#inBackground--;
          this.fetchAhead();
        });
    }
  }

  /**
   * What a picture, if there is one, and the sounds must wait for, and what the progress bar says
   * meanwhile. The board waits for all that its first turns can show or play too.
   */
  fetchMissing(picture, sounds) {
    const addresses = sounds.map((name) => soundAddress(this.#sounds[name]));
    if (picture) this.#use(picture);
    const sheets = picture ? this.#inUse : new Set();
    if (picture?.sprites.some((sprite) => sprite.image === this.#board)) {
      addresses.push(...this.#sheetsOf("match"), ...this.#matchSounds);
    }
    this.#wanted = { addresses, sheets };
    return this.fetchAgain();
  }

  /**
   * The same as the last `fetchMissing`, with what has come since left out: what failed is
   * fetched anew. A sound that cannot be had is done without; anything else rejects with
   * DownloadFailed.
   */
  fetchAgain() {
    const { addresses, sheets } = this.#wanted;
    const undecoded = [...sheets].filter((sheet) => !this.#decoded.has(sheet));
    const wanted = [...addresses, ...undecoded.map((sheet) => this.#sheets[sheet].address)];
    const toCome = wanted.filter((address) => !this.#arrived.has(address));
    const decodes = undecoded.map((sheet) => this.#decode(sheet));
    return this.#await([...this.#fetch(addresses), ...decodes], this.#wordsFor(toCome, undecoded));
  }

  /** What is still to come says what a wait is for; else what is decoded for the first time. */
  #wordsFor(toCome, undecoded) {
    const groupOf = (sheets) => WORDS[this.#sheets[Math.max(...sheets)].group];
    const sheets = toCome.map((address) => this.#numbers.get(address));
    const sheetsToCome = sheets.filter((sheet) => sheet !== undefined);
    if (sheetsToCome.length > 0) return groupOf(sheetsToCome);
    if (toCome.length > 0) return SOUND_WORDS;
    const firstTime = undecoded.filter((sheet) => !this.#forgotten.has(sheet));
    if (firstTime.length > 0) return groupOf(firstTime);
    return WORDS.later;
  }

  #await(downloads, words) {
    if (downloads.length > 0) {
      this.#awaited++;
      Promise.allSettled(downloads).then(() => {
        this.#awaited--;
        this.fetchAhead();
      });
    }
    return { downloads, words };
  }

  /** Notes the sheets that the picture draws from, as the ones in use. */
  #use(picture) {
    this.#pictures++;
    this.#shown = this.#inUse;
    this.#inUse = new Set(
      picture.sprites.flatMap((sprite) => this.layers(sprite).map(([sheet]) => sheet)),
    );
    for (const sheet of this.#inUse) {
      const decoded = this.#decoded.get(sheet);
      if (decoded) decoded.used = this.#pictures;
    }
  }

  /** A sheet's decoded size, from how far its pictures reach. */
  #measureSheets() {
    for (const sheet of this.#sheets) [sheet.width, sheet.height] = [0, 0];
    for (const frames of Object.values(this.#images)) {
      for (const [number, x, y, width, height] of frames.flat()) {
        const sheet = this.#sheets[number];
        sheet.width = Math.max(sheet.width, x + width);
        sheet.height = Math.max(sheet.height, y + height);
      }
    }
    for (const sheet of this.#sheets) sheet.bytes = pixelBytes(sheet.width, sheet.height);
  }

  /** Decodes a sheet that has come in the background, while that lets go of no other. */
  #decodeIfRoom(address) {
    const sheet = this.#numbers.get(address);
    if (sheet === undefined || this.#decoded.has(sheet)) return;
    // What fails here is tried again when it is wanted.
    if (this.#decodedBytes + this.#sheets[sheet].bytes <= DECODED_BYTES)
      this.#decode(sheet).catch(() => {});
  }

  #decode(sheet) {
    if (!this.#decoding.has(sheet)) {
      const { address } = this.#sheets[sheet];
      const decoding = this.#had(address)
        .then((bytes) => decodePicture(bytes).catch(() => this.#fetchDecoded(address)))
        .then((picture) => this.#keep(sheet, picture))
        .finally(() => this.#decoding.delete(sheet));
      this.#decoding.set(sheet, decoding);
    }
    return this.#decoding.get(sheet);
  }

  /** Bytes that will not decode came spoiled: they are fetched again, and decoded in each try. */
  #fetchDecoded(address) {
    this.#arrived.delete(address);
    return downloadPicture(address, async (bytes) => {
      const picture = await decodePicture(bytes);
      this.#arrived.set(address, bytes);
      return picture;
    });
  }

  /** Keeps a sheet's pixels, and lets go of those used least lately while they take too much room. */
  #keep(sheet, picture) {
    const { bytes } = this.#sheets[sheet];
    this.#decoded.set(sheet, { picture, bytes, used: this.#inUse.has(sheet) ? this.#pictures : 0 });
    this.#decodedBytes += bytes;
    const needed = (number) =>
      number === sheet || this.#inUse.has(number) || this.#shown.has(number);
    const spare = [...this.#decoded]
      .filter(([number]) => !needed(number))
      .sort(([, a], [, b]) => a.used - b.used);
    for (const [number, decoded] of spare) {
      if (this.#decodedBytes <= DECODED_BYTES) break;
      forgetPicture(decoded.picture);
      this.#decoded.delete(number);
      this.#forgotten.add(number);
      this.#decodedBytes -= decoded.bytes;
    }
  }

  #sheetsOf(group) {
    return this.#sheets.filter((sheet) => sheet.group === group).map((sheet) => sheet.address);
  }

  #fetch(addresses) {
    const doWithout = (address) => () => this.#doneWithout.add(address);
    return [...new Set(addresses)]
      .filter((address) => !this.#arrived.has(address) && !this.#doneWithout.has(address))
      .map((address) =>
        this.#numbers.has(address)
          ? this.#had(address)
          : this.#had(address).catch(doWithout(address)),
      );
  }

  /** The file, once it has arrived. */
  #had(address) {
    if (this.#arrived.has(address)) return Promise.resolve(this.#arrived.get(address));
    return this.#downloads.get(address) ?? this.#start(address);
  }

  #start(address) {
    const download = (address.startsWith("art/") ? downloadPicture : downloadSound)(address)
      .then((asset) => {
        this.#arrived.set(address, asset);
        return asset;
      })
      .finally(() => this.#downloads.delete(address));
    this.#downloads.set(address, download);
    return download;
  }
}
