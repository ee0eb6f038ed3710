-- Sample data authored for this program: one risk questionnaire with five model portfolios of
-- broad asset classes. The scores, weights and rates are illustrative only; no public source
-- publishes model portfolios, so none is cited. They are not a recommendation or a forecast.

insert into ReleaseInfo (RELEASE_ID, Release_Name, DEFAULT_QUESTIONNAIRE_ID) values (1, 'LKP', 1);

insert into QuestionnaireInfo (Questionnaire_ID, Questionnaire_NAME, Visible, USE_FUND_FAMILIES, STATISTICSMETHOD_ID,
  SCORINGMODEL_ID, SCORE1PREFIX, SCORE2PREFIX, QuestionnaireHEADERNOTES, QuestionnaireFOOTERNOTES1,
  QuestionnaireFOOTERNOTES2, PORTFOLIOHeader, PORTFOLIOFOOTER)
values (1, 'Sample Risk Questionnaire (sample data)', 'T', 'F', 1, 0, 'Score', '',
  'This sample questionnaire shows how answers about time horizon, experience and attitude to loss lead to a model portfolio.',
  'The model portfolios below are sample data authored for this program.',
  'Review the recommendation with your adviser before you act on it.',
  'Your answers suggest this sample model portfolio:',
  'Rates of return are illustrative sample figures, not a forecast.');

insert into QuestionnaireReleaseList (Questionnaire_ID, Release_ID) values (1, 1);

insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION, QUESTION_NUMBER, HEADER, HEADERDESCRIP)
values (1, 1, 1, 'When do you expect to begin withdrawing money from these investments?', '1', 'Time Horizon',
  'The first two questions ask how long the money stays invested.');
insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION, QUESTION_NUMBER)
values (2, 1, 2, 'Once you begin withdrawing, over how many years do you expect to draw on these investments?', '2');
insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION, QUESTION_NUMBER, HEADER, HEADERDESCRIP)
values (3, 1, 3, 'How would you describe your experience with investments other than savings accounts and certificates of deposit?', '3',
  'Risk Tolerance', 'The remaining questions ask how you feel about ups and downs in value.');
insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION, QUESTION_NUMBER)
values (4, 1, 4, 'Suppose your investments lost 20% of their value in one year. What would you do?', '4');
insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION, QUESTION_NUMBER)
values (5, 1, 5, 'Which statement best describes your goal for these investments?', '5');
insert into QuestionInfo (QUESTION_ID, QUESTIONNAIRE_ID, SORT_ORDER, QUESTION, QUESTION_NUMBER)
values (6, 1, 6, 'How stable do you expect your income to be over the next five years?', '6');

insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (101, 1, 1, 'Within 3 years', 1, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (102, 1, 2, 'In 3 to 5 years', 2, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (103, 1, 3, 'In 6 to 10 years', 3, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (104, 1, 4, 'In more than 10 years', 4, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (201, 2, 1, '2 years or fewer', 1, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (202, 2, 2, '3 to 5 years', 2, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (203, 2, 3, '6 to 10 years', 3, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (204, 2, 4, '11 years or more', 4, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (301, 3, 1, 'None', 1, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (302, 3, 2, 'Limited', 2, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (303, 3, 3, 'Moderate', 3, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (304, 3, 4, 'Extensive', 4, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (401, 4, 1, 'Sell all of the investments', 1, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (402, 4, 2, 'Sell some of the investments', 2, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (403, 4, 3, 'Keep the investments', 3, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (404, 4, 4, 'Buy more of the investments', 4, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (501, 5, 1, 'Protect the value, even if growth is low', 1, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (502, 5, 2, 'Mostly protect the value, with some growth', 2, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (503, 5, 3, 'Balance growth and protection', 3, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (504, 5, 4, 'Grow the value, accepting large swings', 4, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (601, 6, 1, 'Very unstable', 1, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (602, 6, 2, 'Somewhat unstable', 2, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (603, 6, 3, 'Somewhat stable', 3, 0);
insert into AnswerInfo (ANSWER_ID, QUESTION_ID, SORT_ORDER, ANSWER, ANSWER_VALUE, ANSWER_VALUE2) values (604, 6, 4, 'Very stable', 4, 0);

insert into PortfolioInfo (PORTFOLIO_ID, Questionnaire_ID, SORT_ORDER, Lo_Range, Hi_Range, MEAN, STDDEV, RATEOFRETURN, Portfolio_Name, DESCRIPTION, Notes)
values (1, 1, 1, 0, 9, 4, 5, 4, 'Conservative', 'Mostly bonds and cash', 'Sample portfolio.');
insert into PortfolioInfo (PORTFOLIO_ID, Questionnaire_ID, SORT_ORDER, Lo_Range, Hi_Range, MEAN, STDDEV, RATEOFRETURN, Portfolio_Name, DESCRIPTION, Notes)
values (2, 1, 2, 10, 13, 5, 7, 5, 'Moderately Conservative', 'More bonds than stocks', 'Sample portfolio.');
insert into PortfolioInfo (PORTFOLIO_ID, Questionnaire_ID, SORT_ORDER, Lo_Range, Hi_Range, MEAN, STDDEV, RATEOFRETURN, Portfolio_Name, DESCRIPTION, Notes)
values (3, 1, 3, 14, 17, 6, 10, 6, 'Moderate', 'Stocks and bonds in balance', 'Sample portfolio.');
insert into PortfolioInfo (PORTFOLIO_ID, Questionnaire_ID, SORT_ORDER, Lo_Range, Hi_Range, MEAN, STDDEV, RATEOFRETURN, Portfolio_Name, DESCRIPTION, Notes)
values (4, 1, 4, 18, 21, 7, 13, 7, 'Moderately Aggressive', 'More stocks than bonds', 'Sample portfolio.');
insert into PortfolioInfo (PORTFOLIO_ID, Questionnaire_ID, SORT_ORDER, Lo_Range, Hi_Range, MEAN, STDDEV, RATEOFRETURN, Portfolio_Name, DESCRIPTION, Notes)
values (5, 1, 5, 22, 24, 8, 16, 8, 'Aggressive', 'Mostly stocks', 'Sample portfolio.');

-- Funds: broad asset classes (sample), weights in percent of the portfolio.
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (11, 1, 1, 'U.S. Stocks (sample)', 15, 9, 17);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (12, 1, 2, 'International Stocks (sample)', 5, 8, 19);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (13, 1, 3, 'U.S. Bonds (sample)', 60, 4, 5);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (14, 1, 4, 'Cash Equivalents (sample)', 20, 2, 1);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (15, 1, 5, 'Real Estate (sample, not held)', 0, 7, 20);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (21, 2, 1, 'U.S. Stocks (sample)', 25, 9, 17);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (22, 2, 2, 'International Stocks (sample)', 10, 8, 19);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (23, 2, 3, 'U.S. Bonds (sample)', 55, 4, 5);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (24, 2, 4, 'Cash Equivalents (sample)', 10, 2, 1);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (31, 3, 1, 'U.S. Stocks (sample)', 40, 9, 17);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (32, 3, 2, 'International Stocks (sample)', 20, 8, 19);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (33, 3, 3, 'U.S. Bonds (sample)', 35, 4, 5);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (34, 3, 4, 'Cash Equivalents (sample)', 5, 2, 1);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (41, 4, 1, 'U.S. Stocks (sample)', 55, 9, 17);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (42, 4, 2, 'International Stocks (sample)', 25, 8, 19);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (43, 4, 3, 'U.S. Bonds (sample)', 20, 4, 5);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (51, 5, 1, 'U.S. Stocks (sample)', 65, 9, 17);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (52, 5, 2, 'International Stocks (sample)', 30, 8, 19);
insert into FundInfo (FUND_ID, PORTFOLIO_ID, Sort_Order, Fund_Name, Weight, MEAN, STDDEV) values (53, 5, 3, 'U.S. Bonds (sample)', 5, 4, 5);

insert into FootnoteInfo (FOOTNOTE_ID, Questionnaire_ID, SORT_ORDER, FOOTNOTE_NUMBER, FOOTNOTE)
values (1, 1, 1, '1', 'Sample data: the questionnaire, portfolios, funds and rates were authored to illustrate the program and are not investment advice.');
insert into FootnoteInfo (FOOTNOTE_ID, Questionnaire_ID, SORT_ORDER, FOOTNOTE_NUMBER, FOOTNOTE)
values (2, 1, 2, '2', 'Past returns of any asset class do not predict future returns.');
