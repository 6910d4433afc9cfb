// The phone page of a table: log in with the table's code once, see the boards in the order of
// play, enter a board's contract and result, let East-West accept it, send it, see the board's
// traveller. What is not yet stored stays in the phone (localStorage) and is sent again, with
// the same identity, until the server answers; the server stores it once however often it comes.
"use strict";

(function () {
  const LOGIN_KEY = "turnaj.login";
  const PENDING_KEY = "turnaj.pending";
  const TABLE_KEY = "turnaj.table";
  const RETRY_MS = 3000;

  const SEAT = { N: "S", E: "V", S: "J", W: "Z" }; // Sever, Východ, Jih, Západ
  const SEAT_NAME = { N: "Sever", E: "Východ", S: "Jih", W: "Západ" };
  const STRAIN = { C: "♣", D: "♦", H: "♥", S: "♠", N: "BT" };
  const RANKS = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"];
  const RANK_NAME = { A: "A", K: "K", Q: "Q", J: "J", T: "10" };

  const $ = (id) => document.getElementById(id);
  const views = ["login", "boards", "entry", "accept", "traveller"];
  let current = "";
  let table = null; // the last answer of /api/table
  let entryBoard = null; // the board being entered
  let entry = null; // what is chosen on the entry form
  let retryTimer = null;
  let sending = false;

  function load(key, fallback) {
    try {
      const v = JSON.parse(localStorage.getItem(key));
      return v === null ? fallback : v;
    } catch (e) {
      return fallback;
    }
  }
  function save(key, value) {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, JSON.stringify(value));
  }

  function el(tag, props, ...children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(props || {})) {
      if (k === "class") e.className = v;
      else if (k.startsWith("on")) e.addEventListener(k.slice(2), v);
      else e.setAttribute(k, v);
    }
    for (const c of children) if (c !== null && c !== undefined) e.append(c);
    return e;
  }

  function show(view) {
    current = view;
    for (const v of views) $(v).hidden = v !== view;
    window.scrollTo(0, 0);
  }
  function status(text, kind) {
    $("status").textContent = text || "";
    $("status").className = "status" + (kind ? " " + kind : "");
  }

  // ---- the score, as the server will count it, to show before sending ----
  const VULNERABLE = ["", "NS", "EW", "ALL", "NS", "EW", "ALL", "", "EW", "ALL", "", "NS", "ALL", "", "NS", "EW"];
  function vulnerable(board, declarer) {
    const v = VULNERABLE[(board - 1) % 16];
    const side = declarer === "N" || declarer === "S" ? "NS" : "EW";
    return v === "ALL" || v === side;
  }
  function declarerPoints(level, strain, doubled, tricks, vul) {
    const minor = strain === "C" || strain === "D";
    const factor = doubled === "XX" ? 4 : doubled === "X" ? 2 : 1;
    const over = tricks - 6 - level;
    if (over < 0) {
      const down = -over;
      if (factor === 1) return -down * (vul ? 100 : 50);
      const p = vul ? 200 + 300 * (down - 1) : 100 + 200 * Math.min(down - 1, 2) + 300 * Math.max(down - 3, 0);
      return -(factor === 4 ? 2 * p : p);
    }
    const trickScore = ((minor ? 20 : 30) * level + (strain === "N" ? 10 : 0)) * factor;
    let p = trickScore + (trickScore >= 100 ? (vul ? 500 : 300) : 50);
    if (level === 6) p += vul ? 750 : 500;
    if (level === 7) p += vul ? 1500 : 1000;
    p += factor === 4 ? 100 : factor === 2 ? 50 : 0;
    const overtrick = factor === 1 ? (minor ? 20 : 30) : (vul ? 100 : 50) * factor;
    return p + over * overtrick;
  }
  function nsScore(r) {
    if (r.contract === "pass") return 0;
    const level = Number(r.contract[0]);
    const points = declarerPoints(level, r.contract[1], r.doubled, r.tricks, vulnerable(r.board, r.declarer));
    return r.declarer === "N" || r.declarer === "S" ? points : -points;
  }

  // ---- how results read ----
  function contractText(r) {
    if (r.contract === "pass") return "pas";
    return r.contract[0] + STRAIN[r.contract[1]] + (r.doubled ? " " + r.doubled : "");
  }
  function outcomeText(level, tricks) {
    const d = tricks - 6 - level;
    return d === 0 ? "=" : d > 0 ? "+" + d : "−" + -d;
  }
  function leadText(lead) {
    return lead ? STRAIN[lead[0]] + (RANK_NAME[lead[1]] || lead[1]) : "";
  }
  function resultText(r) {
    if (r.contract === undefined) return r.scoreNs === undefined ? "upraveno" : "NS " + signed(r.scoreNs);
    if (r.contract === "pass") return "pas, 0";
    return contractText(r) + " " + SEAT[r.declarer] + " " + outcomeText(Number(r.contract[0]), r.tricks) +
      ", NS " + signed(nsScore(r));
  }
  function signed(n) {
    return n > 0 ? "+" + n : n < 0 ? "−" + -n : "0";
  }
  function pairText(number, name) {
    return name ? number + " " + name : String(number);
  }
  // Who sits at the board, North-South and East-West: the two pairs, or in an individual all
  // four players by their seats.
  function sidesText(b) {
    if (Array.isArray(b.players) && b.players.length === 4) {
      const seated = (p) => SEAT_NAME[p.seat] + " " + pairText(p.number, p.name);
      return ["NS " + seated(b.players[0]) + ", " + seated(b.players[1]),
        "VZ " + seated(b.players[2]) + ", " + seated(b.players[3])];
    }
    return ["NS " + pairText(b.ns, b.nsName), "VZ " + pairText(b.ew, b.ewName)];
  }

  // ---- talking to the server ----
  function login() {
    return load(LOGIN_KEY, null);
  }
  async function call(method, path, body, auth) {
    const headers = {};
    if (body !== undefined) headers["Content-Type"] = "application/json";
    const l = login();
    if (auth && l) headers["Authorization"] = "Bearer " + l.token;
    const response = await fetch(path, {
      method, headers, body: body === undefined ? undefined : JSON.stringify(body), cache: "no-store",
    });
    let json = {};
    try {
      json = await response.json();
    } catch (e) {
      json = {};
    }
    return { status: response.status, json, retryAfter: response.headers.get("Retry-After") };
  }

  function loggedOut(reason) {
    save(LOGIN_KEY, null);
    showLogin(reason);
  }

  // ---- logging in ----
  async function showLogin(reason) {
    show("login");
    $("title").textContent = "Zápis u stolu";
    $("login-error").textContent = reason || "";
    try {
      const r = await call("GET", "/api/sections");
      fillSections(r.json.sections || []);
    } catch (e) {
      $("login-error").textContent = "Není spojení se serverem. Zkuste to za chvíli znovu.";
    }
  }
  function fillSections(sections) {
    const s = $("login-section");
    s.replaceChildren(...sections.map((x) => el("option", { value: x.section }, x.section)));
    const fillTables = () => {
      const chosen = sections.find((x) => x.section === s.value);
      const options = [];
      for (let t = 1; chosen && t <= chosen.tables; t++) options.push(el("option", { value: t }, String(t)));
      $("login-table").replaceChildren(...options);
    };
    s.onchange = fillTables;
    fillTables();
  }
  async function submitLogin(event) {
    event.preventDefault();
    await loginWith({ section: $("login-section").value, table: Number($("login-table").value), code: $("login-code").value.trim() });
  }
  // A table card's link (its QR code) carries the section, table and code: "#s=A&t=3&c=123456".
  function cardLogin() {
    const p = new URLSearchParams(location.hash.slice(1));
    if (!p.get("s") || !p.get("t") || !p.get("c")) return null;
    history.replaceState(null, "", location.pathname);
    return { section: p.get("s"), table: Number(p.get("t")), code: p.get("c") };
  }
  async function loginWith(body) {
    $("login-error").textContent = "";
    try {
      const r = await call("POST", "/api/login", body);
      if (r.status !== 200) {
        await showLogin(r.json.error || "Přihlášení se nepovedlo");
        return;
      }
      save(LOGIN_KEY, { token: r.json.token, section: r.json.section, table: r.json.table, session: r.json.session });
      $("login-code").value = "";
      await loadTable();
      flushPending();
    } catch (e) {
      $("login-error").textContent = "Není spojení se serverem. Zkuste to za chvíli znovu.";
    }
  }

  // ---- the boards ----
  async function loadTable() {
    const l = login();
    if (!l) return showLogin();
    try {
      const r = await call("GET", "/api/table", undefined, true);
      if (r.status === 401) return loggedOut(r.json.error);
      if (r.status === 200) {
        table = r.json;
        save(TABLE_KEY, table);
      }
    } catch (e) {
      table = load(TABLE_KEY, null); // no connection: what was seen last
      status("Není spojení se serverem.", "warn");
    }
    if (current === "login" || current === "" || current === "boards") showBoards();
  }

  function pending() {
    return load(PENDING_KEY, []);
  }
  function pendingFor(board) {
    const l = login();
    return pending().find((p) => l && p.section === l.section && p.table === l.table && p.body.board === board);
  }

  function showBoards() {
    if (!table) return;
    $("title").textContent = "Sekce " + table.section + ", stůl " + table.table;
    const list = $("board-list");
    const parts = [];
    let round = null;
    let group = null;
    for (const b of table.boards) {
      if (b.round !== round) {
        round = b.round;
        group = el("div", { class: "round" },
          el("h2", {}, "Kolo " + b.round),
          el("p", { class: "pairs" }, sidesText(b)[0], el("br"), sidesText(b)[1]));
        parts.push(group);
      }
      const waiting = pendingFor(b.board);
      const state = b.stored ? resultText(b) : waiting ? "čeká na odeslání" : "nezapsáno";
      const cls = "board" + (b.stored ? " stored" : waiting ? " waiting" : "");
      group.append(el("button", { type: "button", class: cls, "data-board": b.board, onclick: () => openBoard(b) },
        el("span", { class: "number" }, "Rozdávka " + b.board), el("span", { class: "state" }, state)));
    }
    list.replaceChildren(...parts);
    const waiting = pending().length;
    const note = $("pending-note");
    note.hidden = waiting === 0;
    note.textContent = waiting ? "Neodeslané výsledky: " + waiting + ". Odešlou se samy, jakmile bude spojení." : "";
    show("boards");
  }

  function openBoard(b) {
    if (b.stored) return showTraveller(b.board);
    if (pendingFor(b.board)) return;
    entryBoard = b;
    entry = { level: null, strain: null, doubled: "", declarer: null, tricks: null, leadSuit: "", leadRank: "" };
    $("entry-title").textContent = "Rozdávka " + b.board;
    $("entry-pairs").textContent = sidesText(b).join(" – ");
    $("entry-error").textContent = "";
    drawEntry();
    show("entry");
  }

  // ---- entering a board ----
  function choiceButtons(containerId, options, chosen, pick) {
    $(containerId).replaceChildren(...options.map(([value, label]) =>
      el("button", { type: "button", class: "choice" + (value === chosen ? " chosen" : ""), "data-value": value,
        "aria-pressed": value === chosen ? "true" : "false", onclick: () => { pick(value); drawEntry(); } }, label)));
  }
  function drawEntry() {
    const pass = entry.level === "pass";
    choiceButtons("level-choices", [["1", "1"], ["2", "2"], ["3", "3"], ["4", "4"], ["5", "5"], ["6", "6"], ["7", "7"], ["pass", "Pas"]],
      entry.level, (v) => { entry.level = v; entry.tricks = null; });
    choiceButtons("strain-choices", ["C", "D", "H", "S", "N"].map((s) => [s, STRAIN[s]]), entry.strain, (v) => { entry.strain = v; });
    choiceButtons("doubled-choices", [["", "bez kontry"], ["X", "X"], ["XX", "XX"]], entry.doubled, (v) => { entry.doubled = v; });
    choiceButtons("declarer-choices", ["N", "E", "S", "W"].map((s) => [s, SEAT_NAME[s]]), entry.declarer, (v) => { entry.declarer = v; });
    for (const id of ["strain-choices", "doubled-choices"]) $(id).hidden = pass;
    $("play-fields").hidden = pass;

    const outcome = $("entry-outcome");
    const level = Number(entry.level);
    const options = [el("option", { value: "" }, "–")];
    if (!pass && level >= 1) {
      for (let t = 13; t >= 0; t--) {
        const o = el("option", { value: t }, outcomeText(level, t) + "  (" + t + " zdvihů)");
        if (entry.tricks === t) o.selected = true;
        options.push(o);
      }
    }
    outcome.replaceChildren(...options);
    outcome.onchange = () => { entry.tricks = outcome.value === "" ? null : Number(outcome.value); drawScore(); };

    const suit = $("lead-suit");
    suit.replaceChildren(el("option", { value: "" }, "–"), ...["S", "H", "D", "C"].map((s) => el("option", { value: s }, STRAIN[s])));
    suit.value = entry.leadSuit;
    suit.onchange = () => { entry.leadSuit = suit.value; };
    const rank = $("lead-rank");
    rank.replaceChildren(el("option", { value: "" }, "–"), ...RANKS.map((r) => el("option", { value: r }, RANK_NAME[r] || r)));
    rank.value = entry.leadRank;
    rank.onchange = () => { entry.leadRank = rank.value; };
    drawScore();
  }
  function enteredResult() {
    const b = entryBoard.board;
    if (entry.level === "pass") return { board: b, contract: "pass", doubled: "" };
    if (!entry.level || !entry.strain || !entry.declarer || entry.tricks === null) return null;
    const r = { board: b, contract: entry.level + entry.strain, doubled: entry.doubled, declarer: entry.declarer, tricks: entry.tricks };
    if (entry.leadSuit && entry.leadRank) r.lead = entry.leadSuit + entry.leadRank;
    return r;
  }
  function drawScore() {
    const r = enteredResult();
    $("entry-score").textContent = r ? "NS " + signed(nsScore(r)) : "";
  }
  function nextFromEntry(event) {
    event.preventDefault();
    const r = enteredResult();
    if (!r) {
      $("entry-error").textContent = "Vyberte kontrakt, hlavního hráče a výsledek.";
      return;
    }
    if ((entry.leadSuit === "") !== (entry.leadRank === "")) {
      $("entry-error").textContent = "U výnosu vyberte barvu i hodnotu, nebo nic.";
      return;
    }
    $("accept-board").textContent = "Rozdávka " + r.board + ": " + sidesText(entryBoard).join(" – ");
    $("accept-summary").textContent = r.contract === "pass" ? "Rozdávka pasována" :
      contractText(r) + ", hraje " + SEAT_NAME[r.declarer] + ", " + r.tricks + " zdvihů (" +
      outcomeText(Number(r.contract[0]), r.tricks) + ")" + (r.lead ? ", výnos " + leadText(r.lead) : "");
    $("accept-score").textContent = "NS " + signed(nsScore(r)) + "   VZ " + signed(-nsScore(r));
    entry.result = r;
    show("accept");
  }

  // ---- sending ----
  function newId() {
    const bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  }
  function accept() {
    const l = login();
    const id = newId();
    const p = { id, section: l.section, table: l.table, body: Object.assign({ id }, entry.result) };
    const list = pending();
    list.push(p);
    save(PENDING_KEY, list); // kept before it is sent, so a lost connection loses nothing
    showBoards();
    status("Odesílám rozdávku " + p.body.board + "…");
    flushPending(p.body.board);
  }
  function dropPending(id) {
    save(PENDING_KEY, pending().filter((p) => p.id !== id));
  }
  function scheduleRetry() {
    if (retryTimer === null) retryTimer = setTimeout(() => { retryTimer = null; flushPending(); }, RETRY_MS);
  }

  // Sends every result waiting for this table, oldest first; after a 200 for the board just
  // accepted (or any while the board list is shown), shows that board's traveller.
  async function flushPending(justAccepted) {
    const l = login();
    if (!l || sending) return;
    sending = true;
    let showBoard = null;
    try {
      for (const p of pending()) {
        if (p.section !== l.section || p.table !== l.table) continue;
        let r;
        try {
          r = await call("POST", "/api/result", p.body, true);
        } catch (e) {
          status("Není spojení. Výsledky jsou uložené v telefonu a odešlou se samy.", "warn");
          scheduleRetry();
          break;
        }
        if (r.status === 200) {
          dropPending(p.id);
          status("Rozdávka " + p.body.board + " zapsána: NS " + signed(r.json.scoreNs), "ok");
          if (p.body.board === justAccepted || current === "boards") showBoard = p.body.board;
        } else if (r.status === 401) {
          sending = false;
          return loggedOut(r.json.error);
        } else if ((r.status === 409 && r.retryAfter) || r.status === 503 || r.status === 429) {
          status("Rozdávka " + p.body.board + ": " + (r.json.error || "zkusím znovu"), "warn");
          scheduleRetry();
          break;
        } else {
          dropPending(p.id); // refused for good: the director settles it
          status("Rozdávka " + p.body.board + " nezapsána: " + (r.json.error || "chyba " + r.status), "error");
        }
      }
    } finally {
      sending = false;
    }
    await loadTable();
    if (showBoard !== null && (current === "boards" || current === "accept")) showTraveller(showBoard);
  }

  // ---- the traveller ----
  async function showTraveller(board) {
    try {
      const r = await call("GET", "/api/traveller?board=" + board, undefined, true);
      if (r.status === 401) return loggedOut(r.json.error);
      if (r.status !== 200) {
        status(r.json.error || "Výsledky rozdávky nejsou k dispozici", "warn");
        return;
      }
      const own = table && table.boards.find((b) => b.board === board);
      $("traveller-title").textContent = "Výsledky rozdávky " + board;
      const rows = r.json.results.map((x) => {
        const played = x.contract !== undefined;
        const score = x.scoreNs !== undefined ? signed(x.scoreNs) : x.percentNs !== undefined ? x.percentNs + " %" : "";
        return el("tr", { class: own && own.ns === x.ns ? "own" : "" },
          el("td", {}, String(x.ns)), el("td", {}, String(x.ew)),
          el("td", {}, played ? contractText(x) : ""),
          el("td", {}, played && x.contract !== "pass" ? SEAT[x.declarer] : ""),
          el("td", {}, played && x.contract !== "pass" ? String(x.tricks) : ""),
          el("td", { class: "num" }, score));
      });
      $("traveller-table").tBodies[0].replaceChildren(...rows);
      show("traveller");
    } catch (e) {
      status("Není spojení se serverem.", "warn");
    }
  }

  function start() {
    $("login-form").addEventListener("submit", submitLogin);
    $("entry-form").addEventListener("submit", nextFromEntry);
    $("entry-back").addEventListener("click", showBoards);
    $("accept-no").addEventListener("click", () => show("entry"));
    $("accept-yes").addEventListener("click", accept);
    $("traveller-back").addEventListener("click", showBoards);
    $("logout").addEventListener("click", () => loggedOut(""));
    window.addEventListener("online", () => flushPending());
    // A card's link opened while the page is open changes only the address's fragment.
    window.addEventListener("hashchange", () => {
      const card = cardLogin();
      if (card) loginWith(card);
    });
    const card = cardLogin();
    if (card) {
      loginWith(card);
    } else if (login()) {
      loadTable().then(() => flushPending());
    } else {
      showLogin();
    }
  }
  start();
})();
